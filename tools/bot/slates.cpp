// The slate altar in the ruins beyond the cove. The fights leave Slate Fragments and Slate Glue behind; a slate made
// of them opens a maze once, and its boss pays experience worth as many levels as the slate's level holds 500s. When
// the climb stalls, a player turns what he has gathered into slates and runs the mazes that his hero can survive.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "bot/sensible_player.h"
#include "engine/base/number_format.h"
#include "engine/ui/inspection.h"

namespace {

constexpr double kSlowedAfter = 900;  // without a new stage or field, before the slates are turned to
constexpr int kLastStage = 30;        // where the climb is slow however well it goes
constexpr int kMostSlates = 50;       // that the altar keeps
constexpr int kGlueAtMost = 10;       // in one slate; each piece multiplies its level
constexpr int kFragmentStep = 10;     // the altar takes fragments ten at a time
constexpr int kFragmentsAtMost = 200;
// Of the strongest maze: a slate's level lies anywhere from a quarter to twice what its fragments and glue promise.
constexpr double kAimAt = 0.6;
constexpr double kLearning = 0.3;   // how much the last slate made counts in what the next one promises
constexpr double kMazeVisit = 600;  // game seconds in one maze at most
constexpr double kMazeLook = 1;     // between two looks at the maze's fight
constexpr double kEasily = 0.7;     // of his HP, the least that the hero kept in a maze that he won easily
constexpr double kQuickly = 150;    // game seconds, the longest that such a maze took
constexpr double kBolder = 1.5;     // after such a clear, a slate this much stronger is tried
constexpr double kWarier = 0.8;     // after a fall, only slates this much weaker than that maze are tried
constexpr int kWorthySlate = 1500;  // a slate of this level pays three levels of experience

// "Raging FirmSlate Lv.1761", the level a slate shows on its list row and on its result.
int slate_level(std::string_view title) { return static_cast<int>(number_after(title, "Slate Lv.").value_or(0)); }

}  // namespace

void SensiblePlayer::use_slates() {
  const bool slowed = now() - last_progress_ >= kSlowedAfter || highest_stage_ == kLastStage;
  // Fragments are scarce, and each pays the more, the stronger the slate: they are kept until the hero can survive a
  // maze that pays a few levels.
  if (!slowed || kAimAt * slate_daring_ * level() < kWorthySlate) return;
  go_home();
  const int level_before = level();
  const double started = now();
  int cleared = 0, lost = 0;
  // The altar stands four floors out from the house; the hero comes back to it after every maze he clears.
  for (const char* way : {"FIELDBTN/OutsideBTN", "OTHERBTN/NextBTN", "OTHERBTN2/NextBTN", "OTHERBTN3/NextBTN"}) {
    if (!open(way)) return;
  }
  // One slate made and one maze run at a time, so that each maze teaches how strong the next slate may be.
  for (int round = 0; round < 2 * kMostSlates && can_tap("OTHERBTN4/SlateBTN"); ++round) {
    const bool made = make_slate();
    const std::optional<bool> won = run_slate_maze();
    if (won) ++(*won ? cleared : lost);
    if (!made && !won) break;
  }
  close_windows();
  tap_if("OTHERBTN4/HomeBTN");
  wait(0.5);
  if (cleared + lost > 0) {
    note(fmt::format("slate mazes: {} cleared, {} lost (level {} to {})", cleared, lost, level_before, level()));
  }
  // The new levels get their own half hour on the stage; the time in the mazes does not count against it either way.
  if (level() > level_before) {
    last_progress_ = now();
  } else {
    last_progress_ += now() - started;
  }
}

// Makes one slate of all the glue a slate can hold and as many fragments as bring its level near the strongest maze
// that the hero may survive. False if none was made.
bool SensiblePlayer::make_slate() {
  if (!open("OTHERBTN4/SlateBTN") || !open("SLATECHECKWND/CreateBTN")) return close_windows(), false;
  const auto owned = [this](std::string_view path) { return parse_long(read(path).value_or("")).value_or(0); };
  const int64_t glue = std::min<int64_t>(owned("sc_settyaku/Text"), kGlueAtMost);
  // The slates made so far show that the level grows with the glue and with the square of the fragments, so each
  // fragment pays the more, the more go into one slate. They are what runs short: rather than spend them on slates
  // too weak to pay, the player waits until he holds enough for one near the strongest maze.
  const double tens = std::sqrt(kAimAt * slate_daring_ * level() / (slate_growth_ * std::max<int64_t>(glue, 1)));
  const int64_t fragments = kFragmentStep * std::clamp<int64_t>(std::lround(tens), 1, kFragmentsAtMost / kFragmentStep);
  int made = 0;
  if (glue >= 1 && owned("sc_kakera/Text") >= fragments) {
    // The two counters keep what they were last set to.
    for (int tap = 0; tap < 40 && owned("SLVALUE") != fragments; ++tap) {
      if (!tap_if(owned("SLVALUE") < fragments ? "MoreFragments" : "LessFragments")) break;
    }
    for (int tap = 0; tap < 20 && owned("ADHVALUE") != glue; ++tap) {
      if (!tap_if(owned("ADHVALUE") < glue ? "MoreGlue" : "LessGlue")) break;
    }
    dismiss_messages();
    // At the altar's limit of slates it answers with a message instead of the question.
    if (tap_if("SLATECREATEWND/MakeBTN") && (wait(0.3), tap_if("SLCREATECONFIRM/OKBTN"))) {
      wait(0.3);
      made = slate_level(read("SLATE_RESULT/SLT_itemname").value_or(""));
      tap_if("SLATE_RESULT/OKBTN");
      wait(0.2);
    }
  }
  if (made > 0) {
    const double tens_put = static_cast<double>(fragments) / kFragmentStep;
    const double growth = made / (static_cast<double>(glue) * tens_put * tens_put);
    slate_growth_ = (1 - kLearning) * slate_growth_ + kLearning * growth;
    explain(
        "made a slate of level {} from {} fragments and {} glue; {:.1f} levels for each glue and ten fragments "
        "squared",
        made, fragments, glue, slate_growth_);
  }
  close_windows();
  return made > 0;
}

// Enters the maze of the strongest slate that the hero may survive and fights it through: the higher its level, the
// more it pays. Whether its boss fell; nothing if no slate was fit to be used.
std::optional<bool> SensiblePlayer::run_slate_maze() {
  const int hero = level();
  const int strongest = static_cast<int>(slate_daring_ * hero);
  if (!open("OTHERBTN4/SlateBTN") || !open("SLATECHECKWND/UseBTN")) return close_windows(), std::nullopt;
  std::string row;
  int best = 0;
  for (const NodeRef label : Screen().labels()) {
    if (label->name() != "ItemName" || label->path().find("SLATEU_PANEL") == std::string::npos) continue;
    if (const int lv = slate_level(label->text()); lv > best && lv <= strongest) {
      best = lv;
      row = label->path().substr(0, label->path().rfind('/'));
    }
  }
  if (row.empty() || !tap_if(row) || !tap_if("SLATEBTNGROUP/EnterBTN") || !tap_if("SLATEUSEOKWND/OKBTN")) {
    close_windows();
    return std::nullopt;
  }
  wait(0.5);
  bool won = false, fell = false;
  double lowest = 1;
  const double entered = now();
  for (const double until = entered + kMazeVisit; now() < until && !won && !fell;) {
    wait(kMazeLook);
    // A fall means the maze's monsters are too strong: the slate is gone either way, so the hero goes home.
    if (tap_if("DEADWND/returnbtn")) {
      fell = true;
    } else if (Screen().find("SLATE_CLEAR_WND/OKBTN")) {
      won = true;
    } else {
      lowest = std::min(lowest, hp_fraction());
      take_chests();
      use_skills();
    }
  }
  explain("slate maze of level {} (the hero at {}): {}, lowest HP {:.0f} %", best, hero,
          won    ? "cleared"
          : fell ? "fallen"
                 : "given up",
          100 * lowest);
  const double ratio = static_cast<double>(best) / std::max(hero, 1);
  if (won) {
    // A maze won quickly and with health to spare says that a stronger one may be tried.
    const bool easily = lowest >= kEasily && now() - entered <= kQuickly;
    slate_daring_ = std::max(slate_daring_, ratio * (easily ? kBolder : 1.0));
    tap_if("SLATE_CLEAR_WND/OKBTN");
  } else {
    slate_daring_ = std::min(slate_daring_, ratio * kWarier);
    if (!fell) go_home();
  }
  wait(0.5);
  dismiss_messages();
  close_windows();
  return won;
}
