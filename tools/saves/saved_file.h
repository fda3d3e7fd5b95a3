// Reads a data directory's save file, to see what the game has really written. It never looks at the running game.
//   EXPECT_EQ(SavedFile(dir).number("PL_ORBK"), 3);
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/list_texts.h"
#include "core/save_model.h"
#include "engine/base/decimal.h"
#include "saves/save_lists.h"

class SavedFile {
 public:
  // Throws if the file is missing or damaged.
  explicit SavedFile(const std::filesystem::path& data_dir);

  const XPlayerPrefsSaveModel& model() const { return model_; }
  bool has(std::string_view key) const { return model_.contains(key); }
  // The text as it stands in the file; empty if there is none.
  std::string raw(std::string_view key) const;

  // The value of a key, deciphered if its family enciphers it. These throw if a value and its twin differ, or if
  // the text is not of the kind asked for. A key that has never been saved gives what the game would load.
  std::string text(std::string_view key) const;
  int64_t number(std::string_view key) const;
  Decimal decimal(std::string_view key) const;
  std::vector<int> numbers(std::string_view key) const;
  // One entry of such a list; `missing` beyond its end.
  int entry(std::string_view key, size_t index, int missing = 0) const;

  std::string name() const;
  int64_t level() const { return number("PL_LV"); }
  Decimal gold() const { return decimal("PL_GOLD"); }
  int64_t gems() const { return number("PL_ORVANE"); }
  int64_t orbs() const { return number("PL_ORBK"); }
  int64_t material(int kind) const { return number(save_key::kMaterials.at(kind)); }

  std::vector<CONSUME_INV_C> supplies() const;
  std::vector<ITEM_INV_C> other_items() const;
  // The size of the item's stack, in either inventory; 0 without one.
  int item_count(std::string_view id) const;
  EquipmentLists bags() const;
  EquipmentLists storage() const;
  std::vector<EQUIP_INV_C> bag(int slot) const { return bags().at(slot); }
  std::vector<EQUIP_INV_C> storage(int slot) const { return storage().at(slot); }
  std::vector<PET_INV_C> pets() const;
  std::vector<SLATE_C> slates() const;

  // Stages and areas are numbered from 1.
  bool cleared(int stage, StageList list = StageList::kNormal) const;
  int field_count(int stage, StageList list = StageList::kNormal) const;

 protected:
  SavedFile() = default;

  XPlayerPrefsSaveModel model_;
};
