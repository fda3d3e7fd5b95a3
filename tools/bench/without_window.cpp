#include <fstream>

#include "bench/figures.h"
#include "bench/measurements.h"
#include "core/player_records.h"
#include "core/player_wallet.h"
#include "core/save_families.h"
#include "driver/driver.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/scene/tree.h"
#include "saves/prepared_save.h"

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

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void report_holdings(const std::string& when) {
  report((when + "_memory").c_str(), peak_megabytes());
  report((when + "_nodes").c_str(), static_cast<double>(node_count()));
  report((when + "_files").c_str(),
         static_cast<double>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {})));
}

}  // namespace

// From the tap to a finished picture, with every glyph and icon still to be rasterised.
void measure_windows(const std::filesystem::path& folder) {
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
    report(way.back(), tap + first - milliseconds_of([&] { game.draw(); }));
    game.escape();
    game.wait(0.5);
  }
}

void measure_saving(const std::filesystem::path& folder) {
  constexpr int kRounds = 101;
  maxed_game().write(folder);
  Driver game({.data_dir = folder});
  const std::string file = contents(folder / XPlayerPrefs::SaveFileName), backup = contents(preferences().path());
  std::vector<double> saves, writes;
  for (int round = 0; round < kRounds; ++round) {
    PLAYER_C::PL_GOLD -= 1;
    saves.push_back(milliseconds_of(PLAYER_C::PL_SAVE));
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
  report("speed", kHour * 1000 / milliseconds_of([&] { game.wait(kHour); }));
  report("kills", PLAYER_C::PL_MOB_COUNTER - kills_before);
  report_holdings("first");
  game.wait(23 * kHour);
  report_holdings("last");
}
