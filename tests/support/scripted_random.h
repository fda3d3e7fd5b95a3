// A random source that gives the draws a test lists, in order, so that a rule can be checked by hand calculation.
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "engine/base/random.h"

class ScriptedRandom : public Random {
 public:
  ScriptedRandom(std::initializer_list<double> draws) : draws_(draws) {}

  int64_t below64(int64_t low, int64_t high) override {
    const auto draw = static_cast<int64_t>(take());
    EXPECT_TRUE(draw == low || (draw > low && draw < high)) << draw << " is not in [" << low << ", " << high << ")";
    return draw;
  }

  float real(float, float) override { return static_cast<float>(take()); }

  bool used_up() const { return draws_.empty(); }

 private:
  double take() {
    if (draws_.empty()) throw std::logic_error("the rule drew more often than the test expects");
    const double draw = draws_.front();
    draws_.pop_front();
    return draw;
  }

  std::deque<double> draws_;
};
