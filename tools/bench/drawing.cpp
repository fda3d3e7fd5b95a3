// build/bench-draw: what drawing costs where little moves (a new game's first screens, with the pointing finger), in a
// fight and on a still screen, at the window's usual size and at 2.5 times that, beside the window floor. Each game
// runs in a process of its own.
#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <map>

#include "bench/figures.h"
#include "bench/measurements.h"
#include "core/run_state.h"
#include "engine/app/desktop_window.h"
#include "engine/base/log.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"
#include "engine/scene.h"
#include "engine/ui/input.h"
#include "engine/ui/inspection.h"
#include "engine/ui/widgets.h"
#include "saves/prepared_save.h"

namespace {

namespace fs = std::filesystem;

float g_zoom = 1;

// Waits for the button, queues press and release at one point, and gives the game a second to
// respond.
Routine tap(const char* path) {
  co_await until([=] { return static_cast<bool>(Screen().find(path)); });
  const Screen screen;
  const Vec2 point = screen.bring_to_hand(screen.find(path)).value();
  queue_input({InputEvent::Kind::kDown, point});
  queue_input({InputEvent::Kind::kUp, point});
  co_await real_seconds(1);
}

Routine measure_cpu(const char* name) {
  // The meter is made after this pause, which keeps the work set off by the step before out of the
  // measurement.
  co_await real_seconds(2);
  const CpuMeter meter;
  co_await real_seconds(kMeasuredSeconds);
  report(name, meter.percent());
}

Routine set_zoom() {
  if (g_zoom == 1) co_return;
  // No window handle is at hand here, so the low ids are tried; SDL answers null for an id without
  // a window.
  for (Uint32 id = 1; id < 8; ++id) {
    if (SDL_Window* window = SDL_GetWindowFromID(id)) {
      SDL_SetWindowSize(window, static_cast<int>(kScreenSize.x * g_zoom), static_cast<int>(kScreenSize.y * g_zoom));
    }
  }
  co_await real_seconds(1);
}

// Walks through a new game and measures at three stops: the name entry, the story, and the screen
// after the opening windows are closed.
class NewGame : public Component {
  void on_start() override { start(play()); }

  static Routine play() {
    co_await until([] { return Screen().text_field() != nullptr; });
    co_await real_seconds(2);
    co_await set_zoom();
    co_await measure_cpu("entry_cpu");
    queue_input({.kind = InputEvent::Kind::kText, .text = "Tess"});
    co_await tap("ENTRYWND/OKBTN");
    co_await measure_cpu("story_cpu");
    // The story, the day's coins and the starter kit, each with an OK button.
    for (int windows = 0; windows < 10 && Screen().has_window(); ++windows) co_await tap("OKBTN");
    co_await measure_cpu("finger_cpu");
    request_quit();
  }

  void on_update(float) override {
    // An error ends the run, rather than leaving play to wait for a button that may never come.
    if (!take_errors().empty()) request_quit();
  }
};

class LateGame : public Component {
  void on_start() override { start(play()); }

  static Routine play() {
    co_await until([] { return GSD::VERCHECKOKFLG; });
    co_await set_zoom();
    co_await measure_cpu("still_cpu");
    for (const char* path : kWayIntoBattle) co_await tap(path);
    co_await measure_cpu("fight_cpu");
    request_quit();
  }

  void on_update(float) override {
    if (!take_errors().empty()) request_quit();
  }
};

template <class Player>
void play(const fs::path& folder) {
  settings().data_dir = folder;
  const NodeRef player = create_node("Bench");
  // The node must outlive the change to the Boot scene, or the routine that does the measuring
  // would go with it.
  player->traits.survives = true;
  player->add<Player>();
  load_scene("Boot");
  run_in_window("Orvane", "hero/portrait");
}

using Figures = std::map<std::string, double>;

Figures run(const std::string& command) {
  // exec puts the program in the shell's place, so pclose gets the program's own exit status.
  FILE* output = popen(("exec " + command).c_str(), "r");
  Figures figures;
  char name[64];
  // Reads pairs of name and number until one fails to parse, so a name may hold no spaces and at
  // most 63 characters.
  for (double value = 0; std::fscanf(output, "%63s %lf", name, &value) == 2;) figures[name] = value;
  if (pclose(output) != 0) throw std::runtime_error(command + " failed");
  return figures;
}

Figures measure(const char* game, float zoom) {
  const fs::path folder = program_dir() / fmt::format("orvane-bench-draw-{}", getpid());
  fs::remove_all(folder);
  fs::create_directories(folder);
  // The new game starts from an empty folder; the late one needs its save there before the program
  // starts.
  if (std::string_view(game) == "late") maxed_game().write(folder);
  Figures figures =
      run(fmt::format("'{}' {} {} '{}'", fs::read_symlink("/proc/self/exe").string(), game, zoom, folder.string()));
  fs::remove_all(folder);
  return figures;
}

}  // namespace

int main(int argc, char** argv) try {
  set_log_level(LogLevel::kError);
  // Three arguments mark a child started by measure: game, zoom and data folder.
  if (argc == 4) {
    g_zoom = std::stof(argv[2]);
    if (std::string_view(argv[1]) == "new") play<NewGame>(argv[3]);
    if (std::string_view(argv[1]) == "late") play<LateGame>(argv[3]);
    return 0;
  }
  if (!std::getenv("DISPLAY")) {
    // execlp returns only if it fails, so the throw is reached only then. xvfb-run sets DISPLAY,
    // so the restarted program passes this check.
    execlp("xvfb-run", "xvfb-run", "-a", "-s", "-screen 0 1700x3000x24", fs::read_symlink("/proc/self/exe").c_str(),
           nullptr);
    throw std::runtime_error("there is no display, and no xvfb-run");
  }
  // The false keeps a driver already chosen in the environment; the child processes inherit the
  // setting.
  setenv("SDL_AUDIODRIVER", "dummy", false);
  const double floor = run(fmt::format("'{}'", (program_dir() / "bench-floor").string())).at("cpu");
  fmt::print("{:<36}{:>8.2f} %\n", "floor", floor);
  for (const float zoom : {1.f, 2.5f}) {
    Figures figures = measure("new", zoom);
    figures.merge(measure("late", zoom));
    // The last column is the multiple of the floor: 6 % over a floor of 2 % prints 3.00 x.
    for (const auto& [name, value] : figures)
      fmt::print("{:<36}{:>8.2f} %{:>8.2f} x\n", fmt::format("{} at {} x", name, zoom), value, value / floor);
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "bench-draw: {}\n", error.what());
  return 1;
}
