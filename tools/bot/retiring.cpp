// Retiring when stuck: a hero who has stopped getting anywhere starts a new generation, and if a material that
// retiring takes is short he gets it the quickest way the town offers instead of waiting for the drops.
#include <fmt/format.h>

#include "bot/sensible_player.h"

namespace {

constexpr double kGatheringEvery = 900;  // game seconds between two trips to the town for materials
constexpr int kChestRounds = 8;          // of buying and opening chests in one trip
// One chest holds 300 to 600 of one material, soul seldom: six chests bring about one of each.
constexpr int kChestsAtOnce = 6;

}  // namespace

int SensiblePlayer::materials_short() const {
  int kinds = 0;
  for (int kind = 0; kind < 6; ++kind) kinds += counter(kind) < kRetirementMaterial ? 1 : 0;
  return kinds;
}

void SensiblePlayer::gather_for_retirement() {
  if (now() < next_gathering_) return;
  go_home();
  // A hero who has just fallen is back on the stage once revived: the trip waits for the next look.
  if (!can_tap("FIELDBTN/ExchangeBTN")) return;
  next_gathering_ = now() + kGatheringEvery;
  // The tree gives every material alike; then chests of materials from the exchange, a few at a time, opened at once,
  // until each material is there: the gems come back with the retirement.
  tend_tree();
  for (int round = 0; round < kChestRounds && materials_short() > 0; ++round) {
    if (!open("FIELDBTN/ExchangeBTN")) break;
    int64_t bought = 0;
    if (open("TRADEWND1/TradeBTN") && open("TRADEPANEL/Tab1")) {
      bought = buy_with_gems(row_of("Incredible Chest [Material]"), counter(kGems), kChestsAtOnce);
      explain("material chests: {} bought", bought);
    }
    close_windows();
    if (bought == 0) break;
    use_items();
  }
  explain("gathering for retirement: {} materials short, fewest {}, {} Orvane Gems left", materials_short(),
          fewest_materials(), counter(kGems));
  enter_best_stage();
}
