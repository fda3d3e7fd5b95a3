// The orb shop upstairs: the free orbs of its offer, and the lasting boosts, bought one after another in the order of
// what they add to the fight.
#include <fmt/format.h>

#include <array>

#include "bot/sensible_player.h"
#include "engine/base/number_format.h"

namespace {

// Each boost is bought up to its limit before the next is looked at; the orbs are saved for the first one missing.
// Damage first: twice more chase attack, a second blow to every strike, a shorter interval, a place for one more pet;
// then what makes a stage shorter: experience, faster monsters, a nearer boss.
constexpr std::array kBoosts = {"Destruction Sword", "Demon Sword", "Oath Sword",   "Pet Place",
                                "Angel's Watch",     "World Sword", "Contact Maker"};
constexpr int kScrollsKept = 3;  // Protection Scrolls held for the forge's rank-up
// Once every boost is bought: points that outlast retirement.
constexpr std::array kSeeds = {"Ability Seed", "Skill Seed"};

// "2 of 6": how many are owned and how many may be.
std::pair<int64_t, int64_t> owned_of(std::string_view status) {
  const size_t of = status.find(" of ");
  if (of == std::string_view::npos) return {0, 1};
  return {parse_long(status.substr(0, of)).value_or(0), parse_long(status.substr(of + 4)).value_or(1)};
}

}  // namespace

void SensiblePlayer::shop_for_orbs() {
  if (!open("FIELDBTN/2FBTN")) return;
  if (open("FIELDBTN2F/SHOPOBJ")) {
    // The offer counts down between two rewards; while it does, its button shows the time left.
    if (read("ORBREWARDBTN/Text").value_or(":").find(':') == std::string::npos && tap_if("ORBREWARDBTN")) {
      wait(0.5);
      dismiss_messages();
    }
    const auto orbs = [this] { return parse_long(read("ORB_IMG/Count").value_or("")).value_or(0); };
    const auto buy = [this](const std::string& row) {
      if (!tap_if(row + "/BuyBTN")) return false;
      wait(0.2);
      const bool bought = tap_if("SHOP_BUY_CONFIRM/OKBTN");
      wait(0.3);
      dismiss_messages();
      return bought;
    };
    // A Protection Scroll for every Matter Gem the forge holds, a few at most: no rank-up is tried without one.
    const std::string scroll = row_of("Protection Scroll");
    const int64_t scroll_price = parse_long(read(scroll + "/MATERIAL/IMG01/Count").value_or("")).value_or(INT64_MAX);
    for (int64_t wanted = std::min<int64_t>(matter_gems_, kScrollsKept) - protection_scrolls_;
         wanted > 0 && orbs() >= scroll_price && buy(scroll); --wanted) {
      ++protection_scrolls_;
    }
    bool saving = false;
    for (const char* boost : kBoosts) {
      const std::string row = row_of(boost);
      for (int copy = 0; copy < 6; ++copy) {
        const auto [have, most] = owned_of(read(row + "/Status").value_or(""));
        if (have >= most) break;
        const int64_t price = parse_long(read(row + "/MATERIAL/IMG01/Count").value_or("")).value_or(INT64_MAX);
        if (orbs() < price) {
          saving = true;
          break;
        }
        if (!buy(row)) break;
        explain("orb shop: bought {}, {} orbs left", boost, orbs());
      }
      if (saving) break;
    }
    for (int seed = 0; !saving && seed < 40; ++seed) {
      const std::string row = row_of(kSeeds[seed % kSeeds.size()]);
      const int64_t price = parse_long(read(row + "/MATERIAL/IMG01/Count").value_or("")).value_or(INT64_MAX);
      if (orbs() < price || !buy(row)) break;
    }
    close_windows();
  }
  tap_if("FIELDBTN2F/1FBTN");
  wait(0.5);
}
