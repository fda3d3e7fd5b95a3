// build/tour SHOTS: opens every window it can by touch, from a first start and from a new, a middle and a maxed save,
// and from two more that have goods and gifts waiting. It audits each screen and writes a screenshot of each window
// into SHOTS. It fails on an audit problem, an exception in the game, or a window that the markup declares and no
// touch reached, unless that window is on the list below.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "items/item_kinds.h"
#include "items/item_table.h"
#include "saves/prepared_save.h"
#include "tour/exploration.h"
#include "tour/markup_census.h"

namespace {

namespace fs = std::filesystem;

// Windows that the game opens only by itself, so that no button can lead to them. Each needs a reason.
const std::map<std::string, std::string, std::less<>> kWithoutButton = {};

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
  return save;
}

// A middle game that was last played yesterday and has gifts due, so that the windows which the game opens by itself on
// a start open too: the daily coins, the bonus for the time away, the ten-hour gift and the paid debt.
PreparedSave returning_game() {
  constexpr int kElevenHours = 11 * 3600, kTenHourGiftDue = 200;
  PreparedSave save = middle_game();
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
  for (size_t n = 0; n < starts.size(); ++n) {
    const Start& start = starts[n];
    const Exploration& found = explorations[n];
    fmt::print("From {}: {} places, {} windows, {} taps in {} games.\n", start.name, found.places, found.windows.size(),
               found.taps, found.games);
    print_findings("Audit", start.name, found.problems);
    print_findings("Error", start.name, found.errors);
    failures += found.problems.size() + found.errors.size();
    windows.insert(found.windows.begin(), found.windows.end());
    handlers.insert(found.handlers.begin(), found.handlers.end());
  }

  for (const std::string& window : census.windows) {
    if (windows.contains(window)) continue;
    const auto allowed = kWithoutButton.find(window);
    fmt::print("Unreached window {}{}\n", window, allowed == kWithoutButton.end() ? "" : " (" + allowed->second + ")");
    if (allowed == kWithoutButton.end()) ++failures;
  }
  for (const auto& [window, reason] : kWithoutButton) {
    if (windows.contains(window))
      fmt::print("Reached {}, which can leave the list of windows without a button\n", window);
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
