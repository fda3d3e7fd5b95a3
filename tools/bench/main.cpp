// build/bench: prints each of the game's budgeted figures beside its floor, both measured in this run.
// Without a display it starts a virtual one. Every measurement is a process of its own, and every CPU figure counts the
// X server's CPU over the same time. `bench stage-one-drawing DIR ZOOM` (or `late-drawing`) draws a fixed run of a
// fight's frames into memory alone, for a profiler to count.
#include <fmt/format.h>
#include <unistd.h>

#include <map>

#include "bench/figures.h"
#include "bench/measurements.h"
#include "engine/base/log.h"
#include "engine/platform/paths.h"
#include "saves/prepared_save.h"

namespace {

namespace fs = std::filesystem;
using Figures = std::map<std::string, double>;

const std::map<std::string, void (*)(const fs::path&)> kMeasurements = {
    {"in-window", measure_in_window},         {"stage-one", measure_stage_one},
    {"first-screens", measure_first_screens}, {"windows", measure_windows},
    {"inventory", measure_inventory},         {"saving", measure_saving},
    {"long-fight", measure_long_fight},       {"stage-one-drawing", measure_stage_one_drawing},
    {"late-drawing", measure_late_drawing}};

float zoom = 1;  // the window's pixels a unit

// Figures named "..._at" are made relative to the launch.
Figures run(const std::string& command) {
  const double launched = now_ms();
  FILE* output = popen(("exec " + command).c_str(), "r");
  Figures figures;
  char name[64];
  for (double value = 0; std::fscanf(output, "%63s %lf", name, &value) == 2;) {
    figures[name] = std::string_view(name).ends_with("_at") ? value - launched : value;
  }
  if (pclose(output) != 0) throw std::runtime_error(command + " failed");
  return figures;
}

Figures measure(const char* name, const fs::path& parent, bool late_game = true) {
  const fs::path folder = parent / fmt::format("orvane-bench-{}", getpid());
  fs::create_directories(folder);
  if (late_game) maxed_game().write(folder);
  Figures figures =
      run(fmt::format("'{}' {} '{}' {}", (program_dir() / "bench").string(), name, folder.string(), zoom));
  fs::remove_all(folder);
  return figures;
}

void compare(const std::string& what, double figure, double floor, const char* unit, double budget,
             const std::string& note = "") {
  const char* verdict = figure <= budget * floor ? "ok" : "MISS";
  fmt::print("{:<44}{:>10.2f} {:<4}{:>10.2f}{:>9.2f} x  (budget {} x) {}\n", what, figure, unit, floor, figure / floor,
             budget, note.empty() ? verdict : fmt::format("{:<4}  {}", verdict, note));
}

// A CPU figure, the X server's share of it, and the way the window drew meanwhile.
void compare_cpu(const std::string& what, const Figures& figures, const std::string& name, double floor,
                 double budget) {
  static const char* const kWays[] = {"surface", "renderer", "surface, then renderer"};
  const int way = static_cast<int>(figures.at(name + "_way"));
  compare(what, figures.at(name), floor, "%", budget,
          fmt::format("X server {:.1f} %, {}", figures.at(name + "_server"), kWays[way]));
}

void print_window_figures() {
  const Figures floor = run(fmt::format("'{}' {}", (program_dir() / "bench-floor").string(), zoom));
  const Figures game = measure("in-window", program_dir());
  const Figures stage_one = measure("stage-one", program_dir());
  const Figures first = measure("first-screens", program_dir(), false);
  const double cpu = floor.at("cpu");
  fmt::print("{:<44}{:>10.2f} %{:>14} X server {:.1f} %, surface\n", "the floor's CPU", cpu, "",
             floor.at("cpu_server"));
  compare("launch to first frame, full save", game.at("first_frame_at"), floor.at("first_frame_at"), "ms", 2);
  fmt::print("{:<44}{:>10.2f} ms\n", "  and to the end of the start-up", game.at("ready_at"));
  compare_cpu("CPU in a fight on stage 1, a strong hero", stage_one, "stage_one_fight_cpu", cpu, 3);
  compare_cpu("CPU in the late-game fight", game, "fight_cpu", cpu, 4);
  compare_cpu("CPU in the late-game fight, a window over it", game, "fight_window_cpu", cpu, 4);
  compare_cpu("CPU, new game: name entry", first, "name_entry_cpu", cpu, 1.5);
  compare_cpu("CPU, new game: story", first, "story_cpu", cpu, 1.5);
  compare_cpu("CPU, new game: town with the finger", first, "finger_town_cpu", cpu, 1.5);
  compare_cpu("CPU in a still town", game, "town_cpu", cpu, 0.7);
  compare_cpu("CPU in a still town, a window over it", game, "town_window_cpu", cpu, 0.7);
  compare_cpu("CPU minimised, in a fight", game, "minimised_cpu", cpu, 0.5);
  compare("peak memory", game.at("memory"), floor.at("memory"), "MB", 3.5);
}

void print_other_figures() {
  constexpr double kFrame = 1000.0 / 30, kLeastSpeed = 2000;
  for (const auto& [button, time] : measure("windows", program_dir()))
    compare("opening by " + button + ", against a frame", time, kFrame, "ms", 1);
  for (const auto& [tab, time] : measure("inventory", program_dir()))
    compare("inventory full, by " + tab + ", against a frame", time, kFrame, "ms", 1);
  const Figures saving = measure("saving", program_dir());
  compare("one save of a full store", saving.at("save"), saving.at("write"), "ms", 2);

  const Figures fight = measure("long-fight", "/dev/shm");
  fmt::print("{:<44}{:>10.0f} x real time, {:.0f} kills an hour  (budget {} x) {}\n", "fighting without a window",
             fight.at("speed"), fight.at("kills"), kLeastSpeed, fight.at("speed") >= kLeastSpeed ? "ok" : "MISS");
  for (const std::string what : {"memory", "nodes", "files"}) {
    compare(what + " after 24 hours, against 1", fight.at("last_" + what), fight.at("first_" + what), "", 1.05);
  }
}

}  // namespace

int main(int argc, char** argv) try {
  // Only what went wrong: the game's warnings, such as the desktop ad stand-in saying that it stands in, are the tests'
  // business and would bury the figures.
  set_log_level(LogLevel::kError);
  if (argc == 4 && kMeasurements.contains(argv[1])) {
    set_window_zoom(std::stof(argv[3]));
    kMeasurements.at(argv[1])(argv[2]);
    return 0;
  }
  // With --zoom Z, the figures of the window alone, in one Z times the screen's size, such as 2.5 for a 4K display.
  const bool zoomed = argc == 3 && argv[1] == std::string_view("--zoom");
  if (zoomed) zoom = std::stof(argv[2]);
  if (argc != 1 && !zoomed) throw std::runtime_error("it takes no arguments, or --zoom Z");
  if (!std::getenv("DISPLAY")) {
    // The server is not reset when the last program leaves, as a desktop's never is: the reset runs for some 40 ms
    // after each measurement, and the launch that followed it, not the floor's on a fresh server, waited for it.
    const std::string screen =
        fmt::format("-noreset -screen 0 {}x{}x24", std::lround(640 * zoom), std::lround(1240 * zoom));
    const std::string self = (program_dir() / "bench").string();
    std::vector<const char*> arguments = {"xvfb-run", "-a", "-s", screen.c_str(), self.c_str()};
    for (int i = 1; i < argc; ++i) arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    execvp("xvfb-run", const_cast<char* const*>(arguments.data()));
    throw std::runtime_error("there is no display, and no xvfb-run");
  }
  setenv("SDL_AUDIODRIVER", "dummy", false);
  if (!display_server()) fmt::print("The X server's process is not to be found here: its CPU is not counted.\n");
  fmt::print("{:<44}{:>10}{:>15}\n", fmt::format("in a window at zoom {}", zoom), "figure", "floor");
  print_window_figures();
  if (!zoomed) print_other_figures();
} catch (const std::exception& error) {
  fmt::print(stderr, "bench: {}\n", error.what());
  return 1;
}
