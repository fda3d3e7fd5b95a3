/*
 * Checks number clamping, random ranges and the restoring of listed variables to their first
 * values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/initial_values.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"

TEST(Saturate, StopsAtTheEndsOfTheType) {
  EXPECT_EQ(saturate<int>(3e9f), INT32_MAX);
  EXPECT_EQ(saturate<int>(-3e9), INT32_MIN);
  EXPECT_EQ(saturate<int64_t>(1e30f), INT64_MAX);
  // NaN has no nearest end, so it becomes 0.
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
  // below() leaves out its upper bound and between() includes it; 200 draws make a missed value
  // very unlikely.
  EXPECT_EQ(below, (std::set{1, 2, 3}));
  EXPECT_EQ(between, (std::set{1, 2, 3, 4}));
  // An empty range gives its lower bound.
  EXPECT_EQ(random.below(5, 5), 5);
}

namespace {
inline int kept_count = 3;
inline std::string kept_name = "Hero";
inline std::vector<int> kept_list{1, 2};
inline std::unique_ptr<int> kept_pointer;
// Runs during static initialisation, after the fields above have their values and before a test
// changes them. It has to stay below them.
inline const bool kTestFieldsKept = keep_initial_values(kept_count, kept_name, kept_list, kept_pointer);
}  // namespace

TEST(InitialValues, PutListedFieldsBackAsTheyStarted) {
  kept_count = 9;
  kept_name = "Someone else";
  kept_list.push_back(3);
  kept_pointer = std::make_unique<int>(4);
  restore_initial_values();
  EXPECT_EQ(kept_count, 3);
  EXPECT_EQ(kept_name, "Hero");
  EXPECT_EQ(kept_list, (std::vector{1, 2}));
  EXPECT_EQ(kept_pointer, nullptr);
}
