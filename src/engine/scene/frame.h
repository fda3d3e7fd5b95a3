// Time and the frame. Each frame runs fixed steps with their contacts, input, updates, routines, tweens and late
// updates, in that order; whoever owns the loop then draws.
#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

inline namespace engine {

inline constexpr float kFixedStep = 0.02f;

// Seconds since the game began. Game time follows the time scale; unscaled time does not; real time also counts
// what the cap on a frame's length cut off.
double game_time();
double unscaled_time();
double real_time();

// The length of this frame, in game time and unscaled.
float frame_seconds();
float unscaled_frame_seconds();

float time_scale();
void set_time_scale(float scale);

int frame_rate();
void set_frame_rate(int frames_per_second);

// Ends the game after this frame, by the same path as closing the window.
void request_quit();

// For a failure that leaves nothing to play: the next frame throws it to whoever owns the loop.
void abort_game(std::string reason);

// The rest is for whoever owns the loop.

// Throws only when a scene cannot be loaded or the game has been aborted.
void run_frame(float real_seconds);

// The game's clock moves in whole frames: each frame gives it as many frames' worth of time as have passed, to the
// nearest and at least one, and keeps the rest for the next. A frame a little early or late then moves it as far as
// any other, so that an animation passes through the very same moments each time it plays, and a copy that it turns
// can be kept and drawn again as it was; over many frames the clock keeps up with the real one.
class WholeFrames {
 public:
  using Duration = std::chrono::nanoseconds;

  // Of `passed` since the last frame, the time that this one gives the game, when a frame lasts `length`.
  Duration take(Duration passed, Duration length) {
    owed_ += passed;
    const Duration given = length * std::max<Duration::rep>(1, (owed_ + length / 2) / length);
    owed_ -= given;
    return given;
  }

 private:
  Duration owed_{};
};
// Reads the scene that the next frame loads, which starts nothing: that frame then only builds it. Throws as the frame
// would.
void read_next_scene();
void set_minimised(bool minimised);
bool quit_requested();
// Gives every component its destroy callback and then its quit callback.
void shut_down();

// Back to how the program began, for a program that plays one game after another, such as a test program: every node
// gone without a callback, and every field that lists its initial values restored (the time, the routines, the
// clock, the random source and the game's own fields among them).
void restore_initial_state();

void request_redraw();
bool take_redraw_request();

// The exceptions that callbacks have raised since the last call.
std::vector<std::string> take_errors();

}  // namespace engine
