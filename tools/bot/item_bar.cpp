// The four item slots of the stage: the hero carries a fruit for when his HP runs low, and the juices and elixirs he
// holds for the fights that count, the boss of a stage not yet cleared and a stall, one tap a minute each.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "bot/sensible_player.h"
#include "engine/base/number_format.h"

namespace {

// Fruit heals a share of the most HP: the biggest share first.
constexpr std::array kFruit = {"Beer", "Melon", "Lemon", "Orange", "Apple", "Grapes"};
// What makes a hard fight shorter, most first; each lasts a minute and does not add up.
constexpr std::array kFightBoosts = {"Orange Juice", "Grape Juice", "Apple Juice", "Lemon Juice"};
// What fills the material that retiring lacks.
constexpr std::array kMaterialBoosts = {"Material God Elixir", "Melon Juice"};
constexpr double kBoostLasts = 61;
constexpr double kHealBelow = 0.5;  // of the most HP

template <size_t N>
bool among(std::string_view name, const std::array<const char*, N>& kinds) {
  return std::ranges::any_of(kinds, [&](const char* kind) { return name == kind; });
}

}  // namespace

void SensiblePlayer::arrange_item_bar() {
  // The rows of the supply tab, by name.
  std::map<std::string, std::string, std::less<>> rows;
  for (int row = 1; row <= 60; ++row) {
    const std::string path = fmt::format("CITEM{}", row);
    const std::string name = read(path + "/ItemName").value_or("");
    if (name.empty()) break;
    rows.emplace(name, path);
  }
  // The biggest fruit held, then the boosts, then more fruit on the slots that are left.
  std::vector<std::string> fruit, wanted;
  for (const char* kind : kFruit) {
    if (rows.contains(kind)) fruit.emplace_back(kind);
  }
  if (!fruit.empty()) wanted.push_back(fruit.front());
  for (const auto& kinds : {std::vector<const char*>(kFightBoosts.begin(), kFightBoosts.end()),
                            std::vector<const char*>(kMaterialBoosts.begin(), kMaterialBoosts.end())}) {
    for (const char* boost : kinds) {
      if (rows.contains(boost) && wanted.size() < bar_.size()) wanted.emplace_back(boost);
    }
  }
  for (size_t more = 1; more < fruit.size() && wanted.size() < bar_.size(); ++more) wanted.push_back(fruit[more]);
  // What stays on its slot stays; the rest goes where something no longer held stood.
  for (const std::string& name : wanted) {
    if (std::ranges::find(bar_, name) != bar_.end()) continue;
    const auto free = std::ranges::find_if(
        bar_, [&](const std::string& on) { return on.empty() || std::ranges::find(wanted, on) == wanted.end(); });
    if (free == bar_.end()) break;
    const int slot = static_cast<int>(free - bar_.begin()) + 1;
    if (!tap_if(rows.at(name)) || !open("PANELGROUP/SCBTN")) continue;
    if (tap_if(fmt::format("Slot{0}/SetBTN{0}", slot))) *free = name;
    explain("item bar: {} on slot {}", name, slot);
    game_.escape();
    wait(0.3);
  }
}

void SensiblePlayer::use_item_bar(bool hard_fight, bool gathering) {
  const auto held = [&](size_t slot) {
    return parse_long(read(fmt::format("PSS_{}/Count", slot + 1)).value_or("")).value_or(0) > 0;
  };
  // One fruit a look, the biggest held.
  if (hp_fraction() < kHealBelow) {
    for (const char* kind : kFruit) {
      const auto slot = std::ranges::find(bar_, kind);
      if (slot == bar_.end() || !held(slot - bar_.begin())) continue;
      tap_if(fmt::format("PSS_{}", slot - bar_.begin() + 1));
      break;
    }
  }
  for (size_t slot = 0; slot < bar_.size(); ++slot) {
    const std::string& name = bar_[slot];
    const bool wanted = (hard_fight && among(name, kFightBoosts)) || (gathering && among(name, kMaterialBoosts));
    if (!wanted || now() < boost_until_[slot] || !held(slot)) continue;
    if (tap_if(fmt::format("PSS_{}", slot + 1))) boost_until_[slot] = now() + kBoostLasts;
  }
}
