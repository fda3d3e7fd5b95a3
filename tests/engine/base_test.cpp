#include <gtest/gtest.h>

#include <set>

#include "engine/base/random.h"
#include "engine/base/saturate.h"

TEST(Saturate, StopsAtTheEndsOfTheType) {
  EXPECT_EQ(saturate<int>(3e9f), INT32_MAX);
  EXPECT_EQ(saturate<int>(-3e9), INT32_MIN);
  EXPECT_EQ(saturate<int64_t>(1e30f), INT64_MAX);
  EXPECT_EQ(saturate<int>(NAN), 0);
  EXPECT_EQ(floor_int(-0.5f), -1);
  EXPECT_EQ(saturating_add(INT32_MAX - 1, 5), INT32_MAX);
  EXPECT_EQ(saturating_mul(INT64_MAX / 2, -3), INT64_MIN);
}

TEST(Random, KeepsToItsBounds) {
  Random random(7);
  std::set<int> below, between;
  for (int i = 0; i < 200; ++i) {
    below.insert(random.below(1, 4));
    between.insert(random.between(1, 4));
  }
  EXPECT_EQ(below, (std::set{1, 2, 3}));
  EXPECT_EQ(between, (std::set{1, 2, 3, 4}));
  EXPECT_EQ(random.below(5, 5), 5);
}
