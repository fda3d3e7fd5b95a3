// Makes values that come from outside, a save file or a downloaded record, safe to use: what the tables lack is
// dropped, and what indexes a table is brought into range. Each function returns whether it had to change anything.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "equipment/equipment_piece.h"
#include "items/item_stack.h"
#include "pets/owned_pets.h"
#include "pets/owned_slates.h"

bool mend(std::vector<CONSUME_INV_C>& stacks);
bool mend(std::vector<ITEM_INV_C>& stacks);
bool mend(EquipmentLists& lists);
bool mend(std::vector<PET_INV_C>& pets);
bool mend(std::vector<SLATE_C>& slates);
bool mend_shortcuts(std::span<std::string> item_ids);
bool mend_artifact_levels(std::span<int> levels);
bool mend_machine_levels(std::span<int> levels);

// The single values of PLAYER_C: level, capacities, shop and tree levels, batch sizes.
bool mend_player_record();

// All of the above, on the game as it stands: for after a download has been applied.
bool mend_game();
