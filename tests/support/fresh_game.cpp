// Every test begins with the game as a new process has it: no scene, the clock, the random source and every field of
// the game at their initial values. So a test program passes run whole, in any order, and not only a test at a time.
#include <gtest/gtest.h>

#include "engine/scene/frame.h"

namespace {

class FreshGame : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { restore_initial_state(); }
};

const bool kInstalled = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new FreshGame);
  return true;
}();

}  // namespace
