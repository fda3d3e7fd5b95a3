/*
 * Keeps the game's clocks and carries one frame from start to end: time moves on, a requested
 * scene replaces the old one, the fixed steps and the other phases run, and the sweep frees what
 * was destroyed. Calls such as load_scene and abort_game only leave a mark in the shared state,
 * which run_frame acts on at its next start. A callback can therefore make them without losing the
 * scene it runs in.
 */
#include "engine/scene/frame.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/initial_values.h"
#include "engine/markup/blueprint.h"
#include "engine/platform/http.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine.h"
#include "engine/scene/tree.h"
#include "engine/scene/trigger.h"
#include "engine/scene/tween.h"
#include "engine/ui/input.h"

inline namespace engine {
namespace {

// A stall or a suspended laptop must not be followed by a burst of play.
constexpr float kLongestFrame = 0.25f;

struct FrameState {
  double game_time = 0, unscaled_time = 0, real_time = 0;
  float seconds = 0, unscaled_seconds = 0, time_scale = 1;
  float unstepped = 0;  // game time that the fixed steps have yet to cover
  int rate = 30;
  bool quit = false, redraw = true;
  std::string next_scene, failure;
} state;

const bool kFrameStateKept = keep_initial_values(state);

// The next scene, read before its frame while the loop's owner waits for something else.
std::optional<std::pair<std::string, Blueprint>> read_ahead;

void replace_scene(const std::string& name) {
  // The new scene is read before an old root is destroyed, so a failed load throws with the old
  // tree still whole.
  const Blueprint scene =
      read_ahead && read_ahead->first == name ? std::move(read_ahead->second) : scene_blueprint(name);
  read_ahead.reset();
  // Walks a copy, because destroy() takes the root out of the list.
  for (Node* root : std::vector(root_nodes())) {
    if (!root->traits.survives) root->destroy();
  }
  build_roots(scene);
}

// With a time scale of 0.5, a stall of 1 s adds 1 to real time, 0.25 to unscaled time and 0.125 to
// game time and the fixed steps.
void advance_time(float real_seconds) {
  state.unscaled_seconds = std::min(real_seconds, kLongestFrame);
  state.seconds = state.unscaled_seconds * state.time_scale;
  state.real_time += real_seconds;
  state.unscaled_time += state.unscaled_seconds;
  state.game_time += state.seconds;
  state.unstepped += state.seconds;
}

}  // namespace

double game_time() { return state.game_time; }
double unscaled_time() { return state.unscaled_time; }
double real_time() { return state.real_time; }
float frame_seconds() { return state.seconds; }
float unscaled_frame_seconds() { return state.unscaled_seconds; }
float time_scale() { return state.time_scale; }
void set_time_scale(float scale) { state.time_scale = scale; }
int frame_rate() { return state.rate; }
void set_frame_rate(int frames_per_second) { state.rate = std::clamp(frames_per_second, 10, 120); }
void request_quit() { state.quit = true; }
void abort_game(std::string reason) { state.failure = std::move(reason); }
bool quit_requested() { return state.quit; }
void request_redraw() { state.redraw = true; }
bool take_redraw_request() { return std::exchange(state.redraw, false); }
void load_scene(std::string_view name) { state.next_scene = name; }

void read_next_scene() {
  // The name stays in the state, so the next frame still makes the switch and finds the blueprint
  // waiting.
  if (!state.next_scene.empty()) read_ahead.emplace(state.next_scene, scene_blueprint(state.next_scene));
}

void run_frame(float real_seconds) {
  advance_time(real_seconds);
  if (!state.next_scene.empty()) replace_scene(std::exchange(state.next_scene, {}));
  Lifecycle::start_pending();
  if (!state.failure.empty()) throw std::runtime_error(state.failure);

  // A frame of 0.05 s runs two steps and leaves about 0.01 s for the next.
  for (; state.unstepped >= kFixedStep; state.unstepped -= kFixedStep) {
    Lifecycle::fixed_update(kFixedStep);
    Lifecycle::start_pending();
    deliver_contacts();
  }
  process_input();
  Lifecycle::update(state.seconds);
  poll_http();
  resume_routines();
  advance_tweens(state.seconds);
  Lifecycle::late_update(state.seconds);
  Lifecycle::sweep();
}

void set_minimised(bool minimised) {
  const auto pause = [=](Component& component) { component.on_pause(minimised); };
  const auto focus = [=](Component& component) { component.on_focus(!minimised); };
  // Pause comes before the loss of focus, and on the way back focus returns before the pause ends.
  if (minimised) Lifecycle::notify_all(pause);
  Lifecycle::notify_all(focus);
  if (!minimised) Lifecycle::notify_all(pause);
  request_redraw();
}

void shut_down() {
  // The destroy callbacks come first, so that what they change is there for a quit callback to save.
  std::vector<Component*> listeners;
  // Gathered now, since destroyed nodes are no longer reached; the pointers hold until the sweep.
  Lifecycle::notify_all([&](Component& component) { listeners.push_back(&component); });
  for (Node* root : std::vector(root_nodes())) root->destroy();
  for (Component* listener : listeners) guarded(&listener->node(), [&] { listener->on_quit(); });
  resume_routines();
  Lifecycle::sweep();
}

void restore_initial_state() {
  Lifecycle::discard_all();
  restore_initial_values();
}

}  // namespace engine
