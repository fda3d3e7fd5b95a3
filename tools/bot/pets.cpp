// The pets: which go along, each weighed by the three effects that its row shows; feeding them; taking a new one.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "bot/sensible_player.h"
#include "engine/base/number_format.h"

namespace {

constexpr int kNotAMaterial = -1;  // what a kind of pet eats, when it is an item

struct EffectWeight {
  std::string_view text;  // as the pet row begins it
  double per_point;       // what one point of it is worth in a fight, roughly, against a point of extra damage
};
constexpr std::array kWeights = {EffectWeight{"Consecutive Attacks +", 100},
                                 EffectWeight{"Extra Damage +", 1},
                                 EffectWeight{"Power +", 60},
                                 EffectWeight{"Defense +", 0.2},
                                 EffectWeight{"Critical Damage +", 0.5},
                                 EffectWeight{"Critical +", 0.3},
                                 EffectWeight{"Attack +", 0.3},
                                 EffectWeight{"STR+", 1},
                                 EffectWeight{"Extra Defense +", 0.5},
                                 EffectWeight{"Extra HP +", 0.3},
                                 EffectWeight{"DEX+", 0.5},
                                 EffectWeight{"VIT+", 0.3},
                                 EffectWeight{"LUK+", 0.3},
                                 EffectWeight{"Accuracy +", 0.2},
                                 EffectWeight{"Dodge +", 0.1},
                                 EffectWeight{"Max HP +", 0.02}};

double effect_worth(std::string_view effect) {
  // "Defense +1/Lv5" grows with the hero's level, like "Power +1/Lv5".
  if (effect.find("/Lv5") != std::string_view::npos) {
    return (effect.starts_with("Power") ? 60 : 10) * static_cast<double>(number_after(effect, "+").value_or(0));
  }
  for (const EffectWeight& weight : kWeights) {
    if (effect.starts_with(weight.text)) {
      return weight.per_point * static_cast<double>(number_after(effect, weight.text).value_or(0));
    }
  }
  return 0;
}

struct PetRow {
  std::string path;
  double worth = 0;
  bool carried = false;
};

}  // namespace

void SensiblePlayer::choose_pets() {
  const int64_t most = number_after(read("PETINVCOUNTERS2").value_or(""), "carry").value_or(2);
  for (int change = 0; change < 12; ++change) {
    std::vector<PetRow> rows;
    for (const NodeRef label : Screen().labels()) {
      if (label->name() != "PetName") continue;
      PetRow row{.path = label->path().substr(0, label->path().rfind('/'))};
      for (const char* effect : {"/PetBaseOP", "/PetOP1", "/PetOP2"}) {
        row.worth += effect_worth(read(row.path + effect).value_or(""));
      }
      row.carried = can_tap(row.path + "/PetSelectRelease");
      rows.push_back(row);
    }
    std::ranges::stable_sort(rows, std::greater{}, &PetRow::worth);
    const auto best = rows.begin() + std::min<int64_t>(most, std::ssize(rows));
    // One change a round, as the list shows it afterwards: a weaker pet taken back first, so that a place is free.
    const auto weaker = std::find_if(best, rows.end(), [](const PetRow& row) { return row.carried; });
    const auto stronger = std::find_if(rows.begin(), best, [](const PetRow& row) { return !row.carried; });
    if (weaker != rows.end() && stronger != best) {
      explain("pets: {} ({:.0f}) goes home for {} ({:.0f})", read(weaker->path + "/PetName").value_or(""),
              weaker->worth, read(stronger->path + "/PetName").value_or(""), stronger->worth);
      tap_if(weaker->path + "/PetSelectRelease");
    } else if (stronger != best) {
      if (!tap_if(stronger->path + "/PetSelect")) return;
    } else {
      return;
    }
    dismiss_messages();
  }
}

void SensiblePlayer::carry_pets() {
  if (!open("BottomPanel/PetsBTN")) return;
  choose_pets();
  // Feeding the carried ones, a few meals a visit, never from what retiring needs. A kind of pet eats one of the six
  // materials or an item; the first meal shows which, and until then a meal must leave enough of every material.
  for (int meal = 0; meal < 6; ++meal) {
    bool fed = false;
    for (const NodeRef release : buttons_ending("/PetSelectRelease")) {
      const std::string row = release->path().substr(0, release->path().rfind('/'));
      const std::string kind = read(row + "/PetName").value_or("");
      const int64_t cost = parse_long(read(row + "/PetLvup/value").value_or("")).value_or(INT64_MAX / 2);
      const auto food = food_of_.find(kind);
      const bool known = food != food_of_.end();
      const int64_t left = !known ? fewest_materials() : food->second >= 0 ? counter(food->second) : INT64_MAX;
      if (left - cost < kRetirementMaterial) continue;
      std::array<int64_t, 6> before{};
      for (int cell = 0; cell < 6; ++cell) before.at(cell) = counter(cell);
      if (!tap_if(row + "/PetLvup")) continue;
      fed = true;
      dismiss_messages();
      if (!known) {
        int eaten = kNotAMaterial;
        for (int cell = 0; cell < 6; ++cell) eaten = counter(cell) < before.at(cell) ? cell : eaten;
        food_of_[kind] = eaten;
      }
    }
    if (!fed) break;
  }
  // Auto-collect needs a pet, and saves the trips to the chests.
  close_windows();
  tap_if("EQAUTOGET/EAON");
}

void SensiblePlayer::take_new_pet() {
  for (int round = 0; round < 4; ++round) {
    dismiss_messages();
    const std::vector<NodeRef> takes = buttons_ending("OKBTN");
    if (takes.empty()) return;
    game_.tap(takes.front());
    wait(0.3);
  }
}
