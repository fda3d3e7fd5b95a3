// build/tour SHOTS: opens every window it can by touch, from a first start and from a new, a middle and a maxed save,
// and from two more that have goods and gifts waiting. It audits each screen and writes a screenshot of each window
// into SHOTS. It fails on an audit problem, an exception in the game, or a window that the markup declares and no
// touch reached, unless it is on one of the lists below.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "equipment/equipment_piece.h"
#include "items/item_kinds.h"
#include "items/item_table.h"
#include "saves/prepared_save.h"
#include "tour/exploration.h"
#include "tour/markup_census.h"

namespace {

namespace fs = std::filesystem;

using Reasons = std::map<std::string, std::string, std::less<>>;

// Windows that no button leads to, so that no touch can open them. Each says why.
const Reasons kWithoutButton = {
    {"ART_GETWND", "no code opens it"},
    {"CODEWND", "there are no codes to enter, so nothing leads to it"},
    {"DEADWND", "the game opens it when the hero falls"},
    {"HOTENWND", "the game opens it by itself after ten hours of play"},
    {"INFO11", "a page of help that no topic shows"},
    {"INFOWND2", "no code shows a message in it"},
    {"KINSHIWND", "the game opens it when the server refuses this version"},
    {"LOGINWND", "the game opens it by itself on the first start of a day"},
    {"SmallWND", "no code opens it"},
};

// Not reached yet, though a button leads there: the tour would need a longer way than its saves give. Each says what.
// Take a window off when the tour reaches it.
const Reasons kNotYetReached = {
    {"COMPCONFIRM", "two unlocked pieces of one slot picked as 1 and 2, then Compose"},
    {"COMPOSE_RESULT", "a compose confirmed"},
    {"EQRE_CONFWND", "an unlocked Epic piece at +100 picked, with feathers and gold enough"},
    {"MAZEMAZEWND", "a compose confirmed"},
    {"MIRROR_CONFIRM", "a piece picked, then an Effect to copy and one to copy over"},
    {"MIRROR_RESULT", "a copy confirmed"},
    {"MOVIEWND", "a reward offer from the publisher's server, while the tour plays offline"},
    {"MVCHECKWND", "a reward offer taken"},
    {"PETBRCONFIRMWND", "three pets of the wanted kind and level put into the breeder's slots"},
    {"PETBUGCONFWND", "a list of 500 pets or more, which only a damaged save holds"},
    {"REVIEWWND", "the Review icon, a minute into a game of 15 launches and 10 retirements"},
    {"SETDETAILWND", "Lightweight switched on, then Choose what shows"},
    {"SLATE_CLEAR_WND", "a slate's maze fought to its boss"},
    {"WebviewPanel", "a promotion from the publisher's server, while the tour plays offline"},
};

// Problems that the tour found in windows of other folders, to be mended there. The tour lets these pass, by path and
// kind, and says when it did not meet one. Nothing may join this list: mend the window instead.
const Reasons kToMend = {};

// "text too small (16)" is known as "text too small".
std::string kind_of_problem(const std::string& finding) {
  const size_t bracket = finding.find(" (");
  return bracket == std::string::npos ? finding : finding.substr(0, bracket);
}

// A middle game with every item in stock and every craft of the forge open, so that the windows which wait for an
// item, a fee or a piece that is not locked open too: awakening, rebirth, composing, copying, pet offers.
PreparedSave stocked_game() {
  constexpr int kStacks = 60, kCount = 99, kTopForgeLevel = 5;
  PreparedSave save = middle_game();
  save.set("SHOP_RENSEILV", kTopForgeLevel);
  GSD::ITEMSET();
  std::map<int, int> stacks;
  for (const ITEM_C& row : GSD::ITEMDIC) {
    const bool kept = row.ITEM_ELEM == inv_kind::kSupply || row.ITEM_ELEM == inv_kind::kOther;
    if (kept && stacks[row.ITEM_ELEM]++ < kStacks) save.item(row.ITEM_ID, kCount);
  }
  // What a rebirth takes.
  EQUIP_INV_C epic = make_piece("0050");  // a Bronze Sword
  epic.PLUSVALUE = GSD::LIMITSTRONG;
  epic.EQRANK = EQRANK::kEpic;
  return save.piece(epic);
}

// A middle game that was last played yesterday and has gifts due, so that the windows which the game opens by itself on
// a start open too: the daily coins, the bonus for the time away, the ten-hour gift and the paid debt.
PreparedSave returning_game() {
  constexpr int kElevenHours = 11 * 3600, kTenHourGiftDue = 200;
  PreparedSave save = middle_game();
  // A day before the driver's clock.
  save.last_seen(*parse_utc("2026-03-09T12:00:00Z")).set("VCASTS", PreparedSave::kCoinDay - 1);
  return save.set("PL_TIME", kElevenHours).set("MCASTS7", kTenHourGiftDue).set("PLGEF", 0);
}

const std::vector<Start> kStarts = {
    {"first", [](const fs::path&) {}},
    {"new", [](const fs::path& dir) { PreparedSave().write(dir); }},
    {"middle", [](const fs::path& dir) { middle_game().write(dir); }},
    {"maxed", [](const fs::path& dir) { maxed_game().write(dir); }},
    {"stocked", [](const fs::path& dir) { stocked_game().write(dir); }},
    {"returning", [](const fs::path& dir) { returning_game().write(dir); }},
};

void print_findings(const char* heading, const std::string& start, const std::vector<Finding>& findings) {
  for (const Finding& finding : findings)
    fmt::print("{} from {}, {}: {}\n", heading, start, finding.where, finding.what);
}

int tour(int argc, char** argv) {
  fs::path shots;
  ExplorationLimits limits;
  std::vector<std::string> chosen;
  int jobs = 1;
  CLI::App options("Opens every window of Orvane by touch, audits it and takes its picture.", "tour");
  options.add_option("shots", shots, "The folder for the screenshots")->required();
  options.add_option("--places", limits.places, "The most places to explore from each start")->capture_default_str();
  options.add_flag("--verbose", limits.verbose, "Print each new place and the way to it");
  options.add_option("--jobs", jobs, "How many starts to explore at a time")->capture_default_str();
  options.add_option("--start", chosen, "Only from these starts: first, new, middle, maxed, stocked, returning");
  try {
    options.parse(argc, argv);
  } catch (const CLI::Error& asked) {
    return options.exit(asked);
  }
  set_log_level(LogLevel::kError);
  fs::create_directories(shots);
  for (const auto& entry : fs::directory_iterator(shots)) {
    const std::string file = entry.path().filename();
    const bool ours =
        std::ranges::any_of(kStarts, [&](const Start& start) { return file.starts_with(start.name + "-"); });
    if (ours && file.ends_with(".png")) fs::remove(entry.path());  // left by an earlier tour
  }

  const MarkupCensus census = take_markup_census();
  std::set<std::string> windows, handlers;
  size_t failures = 0;
  std::vector<Start> starts;
  for (const Start& start : kStarts) {
    if (chosen.empty() || std::ranges::find(chosen, start.name) != chosen.end()) starts.push_back(start);
  }
  const std::vector<Exploration> explorations = explore_each(starts, shots, limits, jobs);
  std::set<std::string> mended;
  for (const auto& [problem, reason] : kToMend) mended.insert(problem);
  for (size_t n = 0; n < starts.size(); ++n) {
    const Start& start = starts[n];
    const Exploration& found = explorations[n];
    fmt::print("From {}: {} places, {} windows, {} taps in {} games.\n", start.name, found.places, found.windows.size(),
               found.taps, found.games);
    for (const Finding& problem : found.problems) {
      const bool known = kToMend.contains(kind_of_problem(problem.what));
      fmt::print("Audit{} from {}, {}: {}\n", known ? " (to mend)" : "", start.name, problem.where, problem.what);
      if (known) {
        mended.erase(kind_of_problem(problem.what));
      } else {
        ++failures;
      }
    }
    print_findings("Error", start.name, found.errors);
    failures += found.errors.size();
    windows.insert(found.windows.begin(), found.windows.end());
    handlers.insert(found.handlers.begin(), found.handlers.end());
  }
  // Some are met only on some ways through the game, so one that is not met may still be there.
  for (const std::string& problem : mended) fmt::print("Not met this time, take it off if it is mended: {}\n", problem);

  for (const std::string& window : census.windows) {
    if (windows.contains(window)) continue;
    const auto without = kWithoutButton.find(window);
    const auto not_yet = kNotYetReached.find(window);
    const std::string reason = without != kWithoutButton.end()   ? " (" + without->second + ")"
                               : not_yet != kNotYetReached.end() ? " (not yet: " + not_yet->second + ")"
                                                                 : "";
    fmt::print("Unreached window {}{}\n", window, reason);
    // From some starts only, some windows are out of reach.
    if (reason.empty() && chosen.empty()) ++failures;
  }
  for (const auto& [window, reason] : kNotYetReached) {
    if (windows.contains(window)) fmt::print("Reached {}, so take it off the list\n", window);
  }
  for (const std::string& handler : census.handlers) {
    if (!handlers.contains(handler)) fmt::print("Unreached handler {}\n", handler);
  }
  const auto reached = std::ranges::count_if(census.windows, [&](const std::string& w) { return windows.contains(w); });
  const auto wired = std::ranges::count_if(census.handlers, [&](const std::string& h) { return handlers.contains(h); });
  fmt::print("{} of {} windows reached, {} of {} handlers; {} problems.\n", reached, census.windows.size(), wired,
             census.handlers.size(), failures);
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) try { return tour(argc, argv); } catch (const std::exception& error) {
  fmt::print(stderr, "tour: {}\n", error.what());
  return 1;
}
