// build/tour SHOTS: opens every window it can by touch, from a first start and from a new, a middle and a maxed save,
// from two more that have goods and gifts waiting, and from starts that lead each to a window too deep for the search
// (some of them against a stand-in of the game server on this machine). It audits each screen and writes a screenshot
// of each window
// into SHOTS. It fails on an audit problem, an exception in the game, or a window that the markup declares and no
// touch reached, unless it is on one of the lists below.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "equipment/effect_table.h"
#include "equipment/equipment_piece.h"
#include "items/item_kinds.h"
#include "items/item_table.h"
#include "pets/pet_table.h"
#include "saves/prepared_save.h"
#include "tour/exploration.h"
#include "tour/markup_census.h"
#include "world/stage_table.h"

namespace {

namespace fs = std::filesystem;

using Reasons = std::map<std::string, std::string, std::less<>>;

// Windows that no touch of the tour can open, mostly because no button leads to them. Each says why.
const Reasons kWithoutButton = {
    {"ART_GETWND", "nothing opens it: a new artifact is told by a message on the field"},
    {"CODEWND", "no button is given to open it, and there are no codes to enter"},
    {"INFO11", "a page of help that no topic shows"},
    {"MOVIEWND", "the gift icons open and close it in one step, granting the gift at once, so it never shows"},
    {"ServerWaitWindow", "it shows only while a download waits for the server, and the tour waits out every reply"},
    {"SmallWND", "no button is given to open it"},
    {"WebviewPanel", "only the launch counter would show it, and nothing starts that counter"},
};

// Not reached yet, though a button leads there: the tour would need a longer way than its starts give. Each says what.
// Take a window off when the tour reaches it.
const Reasons kNotYetReached = {};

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

const PET_C& first_bred_species() {
  if (GSD::PETDIC.empty()) GSD::PETSET();
  return *std::ranges::find_if(GSD::PETDIC, [](const PET_C& species) { return species.bred(); });
}

// The stocked game with its third floor built, the pet room in it, and three pets that the breeder takes for the first
// species it offers.
PreparedSave breeding_game() {
  PreparedSave save = stocked_game();
  save.set("PL_BSVER", 1).set("RENO_LIST_GL1", "1,1,0,0,0,0,0,0,0,0");
  const PET_C& wanted = first_bred_species();
  for (int n = 0; n < 3; ++n) save.pet({wanted.PETTRADE_NEEDNO, wanted.PETTRADE_NEEDLV, effect::kAttack, 5 + n});
  return save;
}

// To the breeder, the first species picked, its three pets put into the three slots, and Breed.
std::vector<std::string> breeding_way() {
  return {"2FBTN",
          "3FBTN",
          "RENOOBJ_A2",
          "BreederBTN",
          fmt::format("BRSPECIES{}", first_bred_species().PETID),
          "SelectBTN",
          "BRITEM0/selectbtn0",
          "BRITEM1/selectbtn1",
          "BRITEM2/selectbtn2",
          "BreedBTN"};
}

// A middle game whose pet list has grown far past its limit, as only a damaged save's can.
PreparedSave overgrown_game() {
  constexpr int kOvergrown = 500;
  PreparedSave save = middle_game();
  for (int n = 0; n < kOvergrown; ++n) save.pet({n % 5, 1});
  return save;
}

// A loyal player: fifteen launches, ten retirements, out of debt and not yet asked for a review.
PreparedSave loyal_game() { return middle_game().launches(15).retirements(10).set("PL_RFLG", 0); }

// A pick of a piece and of two Effects for the mirror, with the copy tried until it works: each try uses a Mirror Gem.
std::vector<std::string> mirror_tries() {
  constexpr int kTries = 12;
  std::vector<std::string> way = {"ForgeBTN", "RENSEIOPENBTN5", "MIRROR_ITEM5"};
  for (int n = 0; n < kTries; ++n) {
    way.insert(way.end(), {"MR_EQUIP1/MirrorSlotBTN1", "MR_EQUIP2/MirrorSlotBTN2", "CopyBTN", "MIRROR_CONFIRM/OKBTN",
                           "INFOWND/OKBTN"});
  }
  return way;
}

// The longest searches come first, so that with --jobs no job is left with a long one at the end. Windows too deep for
// the search get a start that leads there, and is searched only on top of them.
constexpr size_t kFewPlaces = 12;
const std::vector<Start> kStarts = {
    {"maxed", [](const fs::path& dir) { maxed_game().write(dir); }},
    {"stocked", [](const fs::path& dir) { stocked_game().write(dir); }},
    {"returning", [](const fs::path& dir) { returning_game().write(dir); }},
    {"middle", [](const fs::path& dir) { middle_game().write(dir); }},
    {"first", [](const fs::path&) {}},
    {"new", [](const fs::path& dir) { PreparedSave().write(dir); }},
    {"compose",
     [](const fs::path& dir) { stocked_game().write(dir); },
     {"ForgeBTN", "RENSEIOPENBTN6", "CMEITEM2/ItemSelectBtn1", "CMEITEM3/ItemSelectBtn2", "ComposeBTN",
      "COMPCONFIRM/OKBTN", "wait 2"},
     kFewPlaces},
    {"reborn",
     [](const fs::path& dir) { stocked_game().write(dir); },
     {"EnhanceBTN", "RebornMenuBTN", "EQREITEM6", "RebornBTN"},
     kFewPlaces},
    {"mirror", [](const fs::path& dir) { stocked_game().write(dir); }, mirror_tries(), kFewPlaces},
    {"breeder", [](const fs::path& dir) { breeding_game().write(dir); }, breeding_way(), kFewPlaces},
    {"overgrown", [](const fs::path& dir) { overgrown_game().write(dir); }, {"PetsBTN", "CleanUpBTN"}, kFewPlaces},
    {"lightweight",
     [](const fs::path& dir) { middle_game().set("KEIRYOU", 1).write(dir); },
     {"SettingsBTN", "DetailBTN"},
     kFewPlaces},
    {"loyal", [](const fs::path& dir) { loyal_game().write(dir); }, {"wait 65", "REVICONS"}, kFewPlaces},
    {"gift", [](const fs::path& dir) { middle_game().write(dir); }, {"wait 610", "MOVIEICONS"}, kFewPlaces},
    {"storage",
     [](const fs::path& dir) { middle_game().write(dir); },
     {"StorageBTN", "WithdrawBTN", "AREITEM0"},
     kFewPlaces},
    {"retirement",
     [](const fs::path& dir) { middle_game().write(dir); },
     {"STAGEBTN", "SP_1", "GENERATIONSWND/CloseBTN", "StageGoBTN", "wait 3", "RetireHereBTN"},
     kFewPlaces},
    {"renovation",
     [](const fs::path& dir) { breeding_game().write(dir); },
     {"2FBTN", "3FBTN", "KaichikuBTN", "K_MENUBTN02", "INFOWND/OKBTN"},
     kFewPlaces},
    {"slates",
     [](const fs::path& dir) { maxed_game().write(dir); },
     {"OutsideBTN", "NextBTN", "NextBTN", "NextBTN", "SlateBTN", "UseBTN", "SLATEU_ITEM0", "EnterBTN",
      "SLATEUSEOKWND/OKBTN", "wait 30"},
     kFewPlaces},
    {"due",
     [](const fs::path& dir) { returning_game().launches(5).write(dir); },
     {"wait 4", "LOGINWND/OKBTN", "wait 6"},
     kFewPlaces},
    {"fallen",
     [](const fs::path& dir) { PreparedSave().cleared_stages(GSD::LIMIT_STAGE - 1).write(dir); },
     {"STAGEBTN", "NextPageBTN", "NextPageBTN", fmt::format("STAGE_{}", GSD::LIMIT_STAGE), "StageGoBTN", "wait 60"},
     kFewPlaces},
    {"refused",
     [](const fs::path& dir) { middle_game().write(dir); },
     {"sync", "wait 1"},
     kFewPlaces,
     true,
     {{"/CHN/VERC/VGET.php", "var;;1.0.0"}}},
    {"ranking",
     [](const fs::path& dir) { middle_game().write(dir); },
     {"AbilityBTN", "RankingBTN", "sync", "wait 0.6"},
     kFewPlaces,
     true},
    {"transfer",
     [](const fs::path& dir) { middle_game().write(dir); },
     {"SettingsBTN", "TransferBTN", "UploadBTN", "SAVEWND/OKBTN", "sync", "wait 0.6"},
     kFewPlaces,
     true},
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
  options.add_option("--start", chosen, "Only from these starts, by name");
  fs::path save_only;
  options.add_option("--write-save", save_only, "Only write the save of the first chosen start into this folder");
  try {
    options.parse(argc, argv);
  } catch (const CLI::Error& asked) {
    return options.exit(asked);
  }
  set_log_level(LogLevel::kError);
  if (!save_only.empty()) {
    const auto start =
        std::ranges::find_if(kStarts, [&](const Start& s) { return chosen.empty() || s.name == chosen[0]; });
    if (start == kStarts.end()) throw std::runtime_error("no such start");
    fs::create_directories(save_only);
    start->write_save(save_only);
    return 0;
  }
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
