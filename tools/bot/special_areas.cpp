// The areas beside the thirty stages whose first clear pays Orvane Gems for good: a hero strong enough for their
// monsters goes there once, fights until the boss falls, and comes back with the gems. He goes right after a new
// stage falls, when the climb is going well: the half hour away then lengthens a stage that is climbed quickly,
// not the climb back after a retirement. He also goes once the climb has stalled, when the gems may be what gets
// him past.
#include <fmt/format.h>

#include <array>

#include "bot/sensible_player.h"

namespace {

struct PayingArea {
  const char* button;  // in the stage window
  int level;           // of the hero, near that of the area's monsters (100 to 150, 420 to 500)
  // The stage cleared before the first try: Ghost Ship's monsters have two to three times the HP of those of stage
  // 13, and a hero who has not yet passed stage 16 spends his half hour there without clearing it.
  int stage;
  int64_t reward;  // Orvane Gems paid by the first clear
};
constexpr std::array kPayingAreas = {PayingArea{"SPECIAL/SP_2", 150, 16, 100'000},
                                     PayingArea{"SPECIAL/SP_3", 400, 0, 300'000}};

constexpr double kAreaVisit = 1800;       // game seconds spent on one try at most
constexpr double kAreaRetry = 4 * 3600;   // before a failed area is tried again
constexpr int kAreaDeathsTolerated = 10;  // in one try, before the hero gives up and goes home
constexpr double kAreaLook = 120;         // between two looks at points, pieces and pets
constexpr double kStalledAfter = 900;     // game seconds without a new stage or field
constexpr int kGemsCell = 6;              // of the top bar's counters

}  // namespace

bool SensiblePlayer::visit_paying_areas() {
  const bool stalled = now() - last_progress_ >= kStalledAfter;
  if (cleared_ <= trip_after_ && !stalled) return false;
  trip_after_ = cleared_;
  bool went = false;
  for (const PayingArea& goal : kPayingAreas) {
    const std::string area = goal.button;
    if (areas_paid_.contains(area) || level() < goal.level || cleared_ < goal.stage || now() < area_retry_at_[area])
      continue;
    go_home();
    if (!open("BottomPanel/STAGEBTN")) continue;
    if (!tap_if(goal.button)) {
      close_windows();
      continue;
    }
    if (read("StageName").value_or("").find("[CLEAR]") != std::string::npos) {
      areas_paid_.insert(area);
      close_windows();
      continue;
    }
    const std::string name = read("StageName").value_or("");
    went = true;
    tap_if("StageGoBTN");
    wait(0.5);
    close_windows();
    const int64_t gems_before = counter(kGemsCell);
    const int deaths_before = deaths_;
    const double started = now();
    while (now() - started < kAreaVisit && deaths_ - deaths_before < kAreaDeathsTolerated) {
      fight_for(kAreaLook);
      if (counter(kGemsCell) - gems_before >= goal.reward) {
        areas_paid_.insert(area);
        note(fmt::format("{} cleared (level {}, {} deaths there)", name, level(), deaths_ - deaths_before));
        break;
      }
      look_after_hero();
      // Fallen and sent home: the area is entered again only from the stage window.
      if (!can_tap("BottomPanel/TOWNBTN")) break;
    }
    if (!areas_paid_.contains(area)) {
      area_retry_at_[area] = now() + kAreaRetry;
      explain("gave up on {} after {:.0f} s and {} deaths", name, now() - started, deaths_ - deaths_before);
    }
    // The time away does not count against the stage being climbed.
    last_progress_ += now() - started;
    go_home();
  }
  return went;
}
