/*
 * Plays the game without a window through a Driver and times it from outside. Every measurement
 * writes a prepared save into its folder before it makes the Driver on that folder, then acts on
 * the game by taps, waits, frames or direct calls. Elapsed time serves for taps, saves and long
 * waits, CPU time for painting alone. The figures leave through report, under names that the bench
 * looks up or prints.
 */
#include <fstream>

#include "bench/figures.h"
#include "bench/measurements.h"
#include "core/list_texts.h"
#include "core/player_records.h"
#include "core/player_wallet.h"
#include "core/save_families.h"
#include "driver/driver.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/painter.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/scene/frame.h"
#include "engine/scene/tree.h"
#include "items/item_kinds.h"
#include "items/item_table.h"
#include "saves/prepared_save.h"
#include "saves/save_lists.h"

namespace {

constexpr double kHour = 3600;

std::string contents(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

template <class Action>
double milliseconds_of(Action action) {
  const double began = now_ms();
  action();
  return now_ms() - began;
}

// Of the whole process, as the drawing's helper threads take part.
template <class Action>
double milliseconds_of_cpu(Action action) {
  const auto cpu = [] {
    const rusage usage = own_usage();
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  };
  const double began = cpu();
  action();
  return cpu() - began;
}

// Sorts its own copy, so the caller's order stays. The values must not be empty; of an even number
// it takes the upper of the middle two, and of 101 the one at index 50.
double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void measure_drawing(const std::filesystem::path& folder, std::span<const char* const> way_into_fight) {
  constexpr int kFrames = 300;
  maxed_game().write(folder);
  Driver game({.data_dir = folder});
  game.wait_for_title();
  for (const char* path : way_into_fight) {
    game.tap(path);
    game.wait(0.5);
  }
  // A zoom of 0 means that none was asked for, and the picture is then drawn at 1.
  const float zoom = window_zoom_asked() > 0 ? window_zoom_asked() : 1;
  Canvas canvas(static_cast<int>(std::lround(kScreenSize.x * zoom)),
                static_cast<int>(std::lround(kScreenSize.y * zoom)));
  // The first frames make the fight's pictures.
  for (int frame = 0; frame < frame_rate() * 2; ++frame) {
    game.frame();
    paint_scene(canvas);
  }
  double spent = 0, redrawn = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    // The game's own step stays outside the timing, so that only painting is counted.
    game.frame();
    spent += milliseconds_of_cpu([&] { paint_scene(canvas); });
    redrawn += canvas.redrawn_share();
  }
  report("drawing_ms", spent / kFrames);
  report("redrawn_share", redrawn / kFrames);
}

// The prefix makes the names that the bench pairs up, such as first_nodes with last_nodes. Memory
// is the peak so far, so the later figure is never below the earlier.
void report_holdings(const std::string& when) {
  report((when + "_memory").c_str(), peak_megabytes());
  report((when + "_nodes").c_str(), static_cast<double>(node_count()));
  // The listing's own open descriptor is counted too, alike in both reports.
  report((when + "_files").c_str(),
         static_cast<double>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {})));
}

// The table holds fewer kinds of other items than their list has rows; repeats fill the rest, so that every row is
// drawn.
std::vector<ITEM_INV_C> full_other_items() {
  constexpr int kRows = 60;
  std::vector<ITEM_INV_C> stacks;
  // Each pass adds the table's other items again until there are 60: with 25 kinds, 25, 50, then
  // 60 partway through the third pass. The table must hold at least one such item, or this never
  // ends.
  while (std::ssize(stacks) < kRows) {
    for (const ITEM_C& row : GSD::ITEMDIC) {
      if (row.ITEM_ELEM == inv_kind::kOther && std::ssize(stacks) < kRows) stacks.push_back({row.ITEM_ID, 99'999});
    }
  }
  return stacks;
}

}  // namespace

// From the tap to a finished picture, with every glyph and icon still to be rasterised.
void measure_windows(const std::filesystem::path& folder) {
  // Only the last tap of a way is timed and names the figure: for ItemsBTN, EQITEMBTN the first
  // tap merely leads there.
  static const std::vector<const char*> kWays[] = {{"STAGEBTN"},   {"ItemsBTN"}, {"ItemsBTN", "EQITEMBTN"},
                                                   {"AbilityBTN"}, {"PetsBTN"},  {"SettingsBTN"}};
  maxed_game().write(folder);
  Driver game({.data_dir = folder});
  game.wait_for_title();
  game.draw();
  for (const auto& way : kWays) {
    for (size_t step = 0; step + 1 < way.size(); ++step) game.tap(way[step]);
    const double tap = milliseconds_of([&] { game.tap(way.back()); });
    game.wait(0.5);
    // Drawing into memory is slow in itself, which a window is not; a second picture tells how much of the first was
    // that.
    const double first = milliseconds_of([&] { game.draw(); });
    // With a tap of 3 ms, a first picture of 40 and a second of 30, this reports 13.
    report(way.back(), tap + first - milliseconds_of([&] { game.draw(); }));
    game.escape();
    game.wait(0.5);
  }
}

// The item window's three lists with every row filled: 60 supplies, 50 pieces in each bag and 60 other items.
void measure_inventory(const std::filesystem::path& folder) {
  // The item table is read for the save's text before there is a Driver, so it has to be set up
  // here.
  GSD::ITEMSET();
  maxed_game().set(save_key::kOtherItems, stack_list_text(full_other_items())).write(folder);
  Driver game({.data_dir = folder});
  game.wait_for_title();
  game.draw();
  // No escape between these: the later two are tabs of the window that the first opens.
  for (const char* tab : {"ItemsBTN", "EQITEMBTN", "OITEMBTN"}) {
    const double tap = milliseconds_of([&] { game.tap(tab); });
    game.wait(0.5);
    const double first = milliseconds_of([&] { game.draw(); });
    report(tab, tap + first - milliseconds_of([&] { game.draw(); }));
  }
}

void measure_saving(const std::filesystem::path& folder) {
  constexpr int kRounds = 101;
  maxed_game().write(folder);
  Driver game({.data_dir = folder});
  const std::string file = contents(folder / XPlayerPrefs::SaveFileName), backup = contents(preferences().path());
  std::vector<double> saves, writes;
  for (int round = 0; round < kRounds; ++round) {
    // The gold differs each round, so no two saves in a row hold the same state.
    PLAYER_C::PL_GOLD -= 1;
    saves.push_back(milliseconds_of(PLAYER_C::PL_SAVE));
    // The floor for a save: the same amount of bytes put into two bare files, with none of the
    // game's work. Taking turns with the saves lets a slow spell of the disk fall on both.
    writes.push_back(milliseconds_of([&] {
      replace_file(folder / "bare-backup", backup, Sync::kToDisk);
      replace_file(folder / "bare-file", file);
    }));
  }
  report("save", median(saves));
  report("write", median(writes));
}

void measure_long_fight(const std::filesystem::path& folder) {
  middle_game().write(folder);
  Driver game({.data_dir = folder});
  game.wait_for_title();
  for (const char* path : kWayIntoBattle) game.tap(path);
  const int kills_before = PLAYER_C::PL_MOB_COUNTER;
  // Game time over elapsed time: an hour played in 1.8 seconds is 3,600,000 / 1800, a speed of
  // 2000.
  report("speed", kHour * 1000 / milliseconds_of([&] { game.wait(kHour); }));
  report("kills", PLAYER_C::PL_MOB_COUNTER - kills_before);
  report_holdings("first");
  // With the hour already timed, this makes 24.
  game.wait(23 * kHour);
  report_holdings("last");
}

void measure_stage_one_drawing(const std::filesystem::path& folder) {
  static constexpr const char* kToStageOne[] = {"STAGEBTN", "STAGE_1", "StageGoBTN"};
  measure_drawing(folder, kToStageOne);
}

void measure_late_drawing(const std::filesystem::path& folder) { measure_drawing(folder, kWayIntoBattle); }
