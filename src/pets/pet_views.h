// What the pet and slate windows have in common: how a pet is put into words, and how their lists are filled.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "equipment/equipment_piece.h"
#include "pets/owned_pets.h"
#include "pets/pet_table.h"

inline const PET_C& species_of(const PET_INV_C& pet) { return GSD::PETDIC.at(pet.PETID); }

// "SlimeLv.9", or with a `gap` before the level.
std::string pet_title(const PET_INV_C& pet, std::string_view gap = "");

std::string effect_text(RolledEffect effect);

// Writes the pet's two effects into these labels, dimmed where it has none. With `numbered` they begin "Effect 1: ".
void show_pet_effects(const PET_INV_C& pet, NodeRef first, NodeRef second, bool numbered = false);

// The picture of a COST_CODE.
Sprite feed_icon(int code);

// Of a <list>: the node that holds its rows, a new last row named `kind` and `number`, and the way back to its top.
NodeRef rows_of(NodeRef list);
NodeRef add_row(NodeRef list, std::string_view kind, int number);
void scroll_to_top(NodeRef list);
// Marks this row as the chosen one of its list.
void mark_row(Node& row);

// The handler of a close button that is a direct child of its window.
void close_own_window(Component& button);
// Does nothing when no such window is open.
void close_named_window(std::string_view name);
