// Builds a save file for a test or a tool to start from, without changing the state of the game.
//   PreparedSave().level(70).gold(5'000'000).item("1001", 3).cleared_stages(4).write(dir);
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "core/list_texts.h"
#include "engine/base/clock.h"
#include "saves/saved_file.h"

// A common piece of this item, in the slot that the item table gives it.
EQUIP_INV_C make_piece(std::string_view item_id);

class PreparedSave : private SavedFile {
 public:
  // A returning player, "Hero", at level 1, in debt, with the starter kit, and with nothing due that would open a
  // window unasked: every help has been seen, no time has passed, the one-time gifts and the coins of kCoinDay are
  // taken.
  PreparedSave();

  static constexpr int kCoinDay = 10;  // of the month

  // Any key, in the form that its family gives it: with its twin, or enciphered.
  PreparedSave& set(std::string_view key, const auto& value) { return set_text(key, fmt::format("{}", value)); }
  // One entry of a list of numbers, such as "ROKUTEN" or "RENO_LIST_GL2".
  PreparedSave& set_entry(std::string_view key, size_t index, int value);
  // Exactly this text under exactly this key, as for a damaged value.
  PreparedSave& set_raw(std::string_view key, std::string text);
  PreparedSave& set_int(std::string_view key, int value);
  PreparedSave& set_float(std::string_view key, float value);
  // Removes a key and its twin.
  PreparedSave& remove(std::string_view key);

  PreparedSave& name(std::string_view name);
  PreparedSave& level(int level) { return set("PL_LV", level); }
  PreparedSave& experience(Decimal amount) { return set("PL_EXP", amount); }
  PreparedSave& retirements(int count) { return set("PL_RC", count); }
  PreparedSave& launches(int count) { return set("PL_GAMES_COUNTER", count); }
  PreparedSave& last_seen(UtcTime time);
  PreparedSave& flag(int index, int value) { return set_entry("FLG_LIST", index, value); }

  PreparedSave& gold(Decimal amount) { return set("PL_GOLD", amount); }
  PreparedSave& gems(int64_t count) { return set("PL_ORVANE", count); }
  PreparedSave& orbs(int count) { return set("PL_ORBK", count); }
  PreparedSave& material(int kind, int count) { return set(save_key::kMaterials.at(kind), count); }
  PreparedSave& materials(int count_of_each);

  PreparedSave& points(int status, int skill) { return set("PL_STATUSPOINT", status).set("PL_SKILLPOINT", skill); }
  PreparedSave& base_stat(int id, int value) { return set(save_key::kBaseStats.at(id), value); }
  PreparedSave& skill(int group, int row, int level) { return set_entry(save_key::kSkills.at(group), row, level); }
  PreparedSave& artifact(int id, int level) { return set_entry("ART_LIST", id, level); }

  // Sets the size of the item's stack in the inventory of its kind; 0 removes the stack.
  PreparedSave& item(std::string_view id, int count);
  PreparedSave& no_items();
  PreparedSave& shortcuts(const std::array<std::string, 4>& item_ids);

  // Adds a piece at the end of the list of its item's slot. One that is equipped takes over from the one before.
  PreparedSave& piece(EQUIP_INV_C piece);
  PreparedSave& piece(std::string_view item_id) { return piece(make_piece(item_id)); }
  PreparedSave& equipped(EQUIP_INV_C piece);
  PreparedSave& stored(EQUIP_INV_C piece);
  PreparedSave& no_equipment();
  PreparedSave& bag_size(int places) { return set("PL_EQINVSIZE", places); }

  PreparedSave& pet(const PET_INV_C& pet);
  PreparedSave& slate(const SLATE_C& slate);

  // Stages and areas are numbered from 1.
  PreparedSave& cleared(int stage, StageList list = StageList::kNormal);
  PreparedSave& field_count(int stage, int count, StageList list = StageList::kNormal);
  // Clears stages 1 to `last`; of the normal list, it also sets the counters of stages cleared.
  PreparedSave& cleared_stages(int last, StageList list = StageList::kNormal);

  // Makes the directory if need be, and replaces its save file.
  void write(const std::filesystem::path& data_dir) const;

 private:
  PreparedSave& set_text(std::string_view key, const std::string& text);
  PreparedSave& set_list(std::string_view key, size_t length, int value);
};

// Some hours in: a few retirements, half the stages, a little of everything.
PreparedSave middle_game();

// The longest name, the largest numbers, and every list full.
PreparedSave maxed_game();
