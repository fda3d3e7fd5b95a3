#include <SDL2/SDL.h>

#include "bench/figures.h"
#include "bench/measurements.h"
#include "core/run_state.h"
#include "engine/app/desktop_window.h"
#include "engine/platform/settings.h"
#include "engine/scene.h"
#include "engine/ui/input.h"
#include "engine/ui/inspection.h"

namespace {

void send_window_event(SDL_WindowEventID what) {
  SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
  SDL_PushEvent(&event);
}

Routine tap(const char* path) {
  const Screen screen;
  const Vec2 point = screen.bring_to_hand(screen.find(path)).value();
  queue_input({InputEvent::Kind::kDown, point});
  queue_input({InputEvent::Kind::kUp, point});
  co_await real_seconds(0.5f);
}

Routine measure_cpu(const char* name) {
  co_await real_seconds(2);
  const CpuMeter meter;
  co_await real_seconds(kMeasuredSeconds);
  report(name, meter.percent());
}

class Player : public Component {
  void on_start() override { start(play()); }

  static Routine play() {
    co_await until([] { return GSD::SETUP_FLG; });
    report("ready_at", now_ms());
    co_await until([] { return GSD::VERCHECKOKFLG; });
    co_await measure_cpu("town_cpu");
    for (const char* path : kWayIntoBattle) co_await tap(path);
    co_await measure_cpu("fight_cpu");
    send_window_event(SDL_WINDOWEVENT_MINIMIZED);
    co_await measure_cpu("minimised_cpu");
    report("memory", peak_megabytes());
    request_quit();
  }

  void on_update(float) override {
    if (!take_errors().empty()) request_quit();
  }
};

}  // namespace

void measure_in_window(const std::filesystem::path& folder) {
  settings().data_dir = folder;
  const NodeRef player = create_node("Bench");
  player->traits.survives = true;
  player->add<Player>();
  load_scene("Boot");
  run_in_window("Orvane", "hero/portrait", [] { report("first_frame_at", now_ms()); });
}
