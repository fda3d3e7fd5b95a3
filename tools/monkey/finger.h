// Random play by touch: buttons that a finger could reach, points anywhere, the escape key, typing and waiting.
#pragma once

#include <cstdio>
#include <functional>
#include <random>
#include <string>

#include "driver/driver.h"

class Finger {
 public:
  // Each step is written to `steps` before it is made, so that a crash leaves the way to it.
  Finger(Driver& game, uint64_t seed, std::FILE* steps) : game_(game), random_(seed), steps_(steps) {}

  // Makes this many touches, or fewer if the game quits. Gives "" or what went wrong: an exception in the game,
  // or a screen without a way out. `between(done)` is asked after every touch, and may give a finding too.
  std::string play(int64_t touches, const std::function<std::string(int64_t)>& between = {});
  // By the last play.
  int64_t touches_made() const { return made_; }

 private:
  void step(int64_t number);
  std::string way_out();
  double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
  size_t pick_below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
  void note(int64_t number, const std::string& what);

  Driver& game_;
  std::mt19937_64 random_;
  std::FILE* steps_;
  int64_t made_ = 0;
};
