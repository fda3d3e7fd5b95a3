#include <SDL2/SDL.h>

#include <span>

#include "bench/figures.h"
#include "bench/measurements.h"
#include "core/run_state.h"
#include "engine/app/desktop_window.h"
#include "engine/base/text.h"
#include "engine/platform/settings.h"
#include "engine/scene.h"
#include "engine/ui/input.h"
#include "engine/ui/inspection.h"
#include "engine/ui/widgets.h"

namespace {

void send_window_event(SDL_WindowEventID what) {
  SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
  SDL_PushEvent(&event);
}

// A bench that went astray would measure another screen than it names.
Routine until_on_screen(std::function<bool(const Screen&)> condition, std::string what) {
  const double given_up_at = now_ms() + 10'000;
  co_await until([&] { return condition(Screen()) || now_ms() > given_up_at; });
  if (!condition(Screen())) throw std::runtime_error(what + " never came");
}

Routine until_drawn(const char* path) {
  co_await until_on_screen([path](const Screen& screen) { return bool(screen.find(path)); }, path);
}

Routine until_window() {
  co_await until_on_screen([](const Screen& screen) { return screen.has_window(); }, "a window");
}

// Waits for the button to come within reach, since a window may still be sliding in.
Routine tap(const char* path) {
  co_await until_on_screen(
      [path](const Screen& screen) {
        const NodeRef button = screen.find(path);
        return button && screen.can_reach(button);
      },
      path);
  const Screen screen;
  const Vec2 point = screen.bring_to_hand(screen.find(path)).value();
  queue_input({InputEvent::Kind::kDown, point});
  queue_input({InputEvent::Kind::kUp, point});
  co_await real_seconds(0.5f);
}

Routine tap_all(std::span<const char* const> paths) {
  for (const char* path : paths) co_await tap(path);
}

Routine escape() {
  queue_input({InputEvent::Kind::kEscape});
  co_await real_seconds(0.5f);
}

Routine type(std::string text) {
  co_await until_on_screen([](const Screen& screen) { return screen.text_field() != nullptr; }, "a text field");
  for (size_t left = decode_utf8(Screen().text_field()->text()).size(); left > 0; --left)
    queue_input({InputEvent::Kind::kBackspace});
  queue_input({.kind = InputEvent::Kind::kText, .text = std::move(text)});
  co_await real_seconds(0.5f);
}

// Beside the figure, the share of it that the X server took, and the way the window drew: 0 on the surface, 1 through
// the renderer, 2 on the surface and then through the renderer.
Routine measure_cpu(std::string name) {
  co_await real_seconds(2);
  const Drawing before = window_drawing();
  const CpuMeter meter;
  co_await real_seconds(kMeasuredSeconds);
  report(name.c_str(), meter.percent());
  report((name + "_server").c_str(), meter.server_percent());
  const Drawing after = window_drawing();
  report((name + "_way").c_str(), before == after ? after == Drawing::kRenderer : 2);
}

// A late game: the town, a window over it, a fight, a window over that, and the game minimised.
Routine play_late_game() {
  co_await until([] { return GSD::SETUP_FLG; });
  report("ready_at", now_ms());
  co_await until([] { return GSD::VERCHECKOKFLG; });
  co_await measure_cpu("town_cpu");
  co_await tap(kWayIntoBattle[0]);
  co_await until_window();
  co_await measure_cpu("town_window_cpu");
  co_await tap_all(std::span(kWayIntoBattle).subspan(1));
  co_await measure_cpu("fight_cpu");
  co_await tap("ItemsBTN");
  co_await until_window();
  co_await measure_cpu("fight_window_cpu");
  co_await escape();
  send_window_event(SDL_WINDOWEVENT_MINIMIZED);
  co_await measure_cpu("minimised_cpu");
  report("memory", peak_megabytes());
}

// The same strong hero back on the first stage, where each blow kills.
Routine play_stage_one() {
  static constexpr const char* kToStageOne[] = {"STAGEBTN", "STAGE_1", "StageGoBTN"};
  co_await until([] { return GSD::SETUP_FLG && GSD::VERCHECKOKFLG; });
  co_await tap_all(kToStageOne);
  co_await measure_cpu("stage_one_fight_cpu");
}

// A new game's first screens: the name entry, the story, and the town where the finger shows the way.
Routine play_new_game() {
  static constexpr const char* kToTheContract[] = {"INFO0/OKBTN", "IFNGBTN", "INFOWND/OKBTN", "IFNGBTN2"};
  static constexpr const char* kToTheTown[] = {"INFO1/OKBTN", "INFO2/OKBTN", "INFOWND/OKBTN"};
  co_await until([] { return GSD::SETUP_FLG && GSD::VERCHECKOKFLG; });
  co_await type("Bench");
  co_await measure_cpu("name_entry_cpu");
  co_await tap("ENTRYWND/OKBTN");
  co_await until_drawn("INFO0");
  co_await measure_cpu("story_cpu");
  co_await tap_all(kToTheContract);
  co_await escape();
  co_await tap_all(kToTheTown);
  co_await until_on_screen([](const Screen& screen) { return screen.find("YubiBTN") && !screen.has_window(); },
                           "the town with the finger");
  co_await measure_cpu("finger_town_cpu");
}

class Player : public Component {
 public:
  explicit Player(Routine (*play)()) : play_(play) {}

 private:
  void on_start() override { start(play_then_quit(play_)); }

  static Routine play_then_quit(Routine (*play)()) {
    co_await play();
    request_quit();
  }

  void on_update(float) override {
    if (!take_errors().empty()) request_quit();
  }

  Routine (*play_)();
};

float window_zoom = 0;

void play_in_window(const std::filesystem::path& folder, Routine (*play)()) {
  settings().data_dir = folder;
  const NodeRef player = create_node("Bench");
  player->traits.survives = true;
  player->attach(std::make_unique<Player>(play));
  load_scene("Boot");
  run_in_window(
      "Orvane", "hero/portrait", [] { report("first_frame_at", now_ms()); }, window_zoom);
}

}  // namespace

void set_window_zoom(float zoom) { window_zoom = zoom; }

float window_zoom_asked() { return window_zoom; }

void measure_in_window(const std::filesystem::path& folder) { play_in_window(folder, play_late_game); }

void measure_stage_one(const std::filesystem::path& folder) { play_in_window(folder, play_stage_one); }

void measure_first_screens(const std::filesystem::path& folder) { play_in_window(folder, play_new_game); }
