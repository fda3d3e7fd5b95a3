#include "ui/feedback.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/scene.h"

namespace {

constexpr float kStep = 1.f / 600;  // finer than any swing, so that each shows

class Feedback : public testing::Test {
 protected:
  ~Feedback() override {
    root->destroy();
    run_frame(kStep);
  }

  // Runs the tweens in small steps and returns what `sample` saw after each.
  template <class Sample>
  static auto play(float seconds, Sample sample) {
    std::vector<decltype(sample())> seen;
    for (float time = 0; time < seconds; time += kStep) {
      run_frame(kStep);
      seen.push_back(sample());
    }
    return seen;
  }

  NodeRef root = create_node("Root");
  NodeRef object = create_node("Object", root);
};

// How often the values cross `middle`, and the largest distance from it in the first and the last third.
struct Swinging {
  int crossings = 0;
  float early = 0, late = 0;
};

Swinging swinging(const std::vector<float>& values, float middle) {
  Swinging seen;
  for (size_t i = 0; i < values.size(); ++i) {
    const float off = values[i] - middle;
    if (i > 0 && (values[i - 1] - middle) * off < 0) ++seen.crossings;
    if (i < values.size() / 3) seen.early = std::max(seen.early, std::abs(off));
    if (i >= values.size() * 2 / 3) seen.late = std::max(seen.late, std::abs(off));
  }
  return seen;
}

// A window's bounce swings past its size and back ten times, dies out and ends at scale 1, even from scale 0.
TEST_F(Feedback, ABounceSwingsTenTimesAndDiesOut) {
  object->set_scale(0);
  ContinueObject::OBJBND(object, 0);
  const std::vector<float> scales = play(0.25f, [&] { return object->scale().x; });
  const Swinging seen = swinging(scales, 1);
  EXPECT_GE(seen.crossings, 9);
  EXPECT_NEAR(seen.early, 0.12f, 0.01f);
  EXPECT_LT(seen.late, seen.early / 2);
  EXPECT_EQ(object->scale(), Vec2(1, 1));

  ContinueObject::OBJBND(object, 3);
  object->set_scale(0.5f);
  run_frame(kStep);
  EXPECT_EQ(object->scale(), Vec2(0.5f, 0.5f)) << "mode 3 does nothing";
}

// A shake swings in directions of the one random source: the same seed gives the same path, another seed another.
// It stays within its strength and puts the object back.
TEST_F(Feedback, AShakeTakesItsDirectionsFromTheRandomSourceAndEndsInPlace) {
  const auto path_of_seed = [&](uint64_t seed) {
    rng().seed(seed);
    object->set_position({2, 3});
    ContinueObject::OBJSHAKE(object);
    return play(0.2f, [&] { return object->position(); });
  };
  const std::vector<Vec2> path = path_of_seed(7);
  EXPECT_EQ(path, path_of_seed(7));
  EXPECT_NE(path, path_of_seed(8));

  std::vector<float> xs;
  for (const Vec2 at : path) {
    EXPECT_LE(std::abs(at.x - 2), 0.18f + 1e-5f);
    EXPECT_LE(std::abs(at.y - 3), 0.15f + 1e-5f);
    xs.push_back(at.x);
  }
  EXPECT_GE(swinging(xs, 2).crossings, 5) << "it swings back and forth";
  EXPECT_EQ(object->position(), Vec2(2, 3));
}

// A second shake that begins while the first runs keeps the place the first had pushed the object to, and ends
// there. Neither is left out because something else is tweening the object or its parent.
TEST_F(Feedback, ASecondShakeEndsWhereItBegan) {
  ContinueObject::OBJBND(root, 0);
  ContinueObject::OBJBND(object, 0);
  ContinueObject::OBJSHAKE(object);
  play(0.05f, [] { return 0; });
  const Vec2 pushed = object->position();
  ASSERT_NE(pushed, Vec2()) << "the first shake moves it";
  ContinueObject::OBJSHAKE(object);
  const std::vector<Vec2> path = play(0.1f, [&] { return object->position(); });
  EXPECT_NE(path.back(), pushed) << "the second shake moves it";
  play(0.1f, [] { return 0; });
  EXPECT_EQ(object->position(), pushed);
}

}  // namespace
