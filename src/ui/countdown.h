// The timer that most components keep: it runs out on the first step that leaves it below zero, and what it overshot
// by is dropped.
#pragma once

struct Countdown {
  float left = 0;

  bool runs_out(float seconds) { return (left -= seconds) < 0; }

  // The same, and when it has run out it starts again from `interval`.
  bool repeats(float seconds, float interval) {
    if (!runs_out(seconds)) return false;
    left = interval;
    return true;
  }
};
