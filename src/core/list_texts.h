// The text forms of lists, shared by the save file and the save transfer: one writer and one reader for each.
// A reader only parses, and skips what it cannot; whether the entries make sense is for save_validation.h.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "equipment/equipment_piece.h"
#include "items/item_stack.h"
#include "pets/owned_pets.h"
#include "pets/owned_slates.h"

// A transfer record has a shorter form of slates, and lacks the save file's allowances for older, shorter entries.
enum class ListForm { kSave, kTransfer };

template <class List>
struct ParsedList {
  List list;
  bool whole = true;  // false if an entry had to be skipped
};

// "1,0,25"
std::string int_list_text(std::span<const int> values);
// Sets target[i] from element i. Extra elements are ignored; an entry keeps its value when its element is missing, is
// no number, or is empty and there is no `if_empty`. False if one was no number.
bool read_int_list(std::string_view text, std::span<int> target, std::optional<int> if_empty = {});

// "0001,50;0006,50", for CONSUME_INV_C and ITEM_INV_C.
template <class Stack>
std::string stack_list_text(const std::vector<Stack>& stacks);
template <class Stack>
ParsedList<std::vector<Stack>> read_stack_list(std::string_view text);

// The fifteen fields of a piece, joined by ",".
std::string piece_text(const EQUIP_INV_C& piece);
// Every piece followed by ";", and ":" between the six slots.
std::string equipment_list_text(const EquipmentLists& lists);
ParsedList<EquipmentLists> read_equipment_list(std::string_view text, ListForm form = ListForm::kSave);

// Eight fields a pet, and ";" between pets.
std::string pet_list_text(const std::vector<PET_INV_C>& pets);
ParsedList<std::vector<PET_INV_C>> read_pet_list(std::string_view text, ListForm form = ListForm::kSave);

// Seven fields a slate, and ";" between slates. A transfer has the first five and a "0".
std::string slate_list_text(const std::vector<SLATE_C>& slates, ListForm form = ListForm::kSave);
ParsedList<std::vector<SLATE_C>> read_slate_list(std::string_view text, ListForm form = ListForm::kSave);
