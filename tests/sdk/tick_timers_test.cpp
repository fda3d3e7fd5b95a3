/*
 * Drives the timers frame by frame at a tenth of a second and checks what their callbacks were
 * told. A timer is registered under an id with a length, a tick interval in milliseconds and a
 * time already run; it ticks once on registration, then during frames, and completes when its
 * length is reached. The timers live on a singleton's node, which the fixture destroys after each
 * test. Finished timers stay in the table until a periodic sweep takes them out.
 */
#include "sdk/tick_timers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using std::chrono::minutes;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kFrame = 0.1f;

void play(double seconds) {
  // Rounded, since 0.1f is slightly more than a tenth: 60 / 0.1f falls just below 600 and would
  // lose a frame if cut off.
  for (auto frames = std::lround(seconds / kFrame); frames > 0; --frames) run_frame(kFrame);
}

// Both callbacks capture this object, so a log must outlive the timers it is given to.
struct Log {
  std::vector<double> ticks;  // the elapsed seconds each tick was given
  int completions = 0;

  TickEvent tick() {
    return [this](TimeSpan elapsed) { ticks.push_back(elapsed.count()); };
  }
  CompleteEvent complete() {
    return [this] { ++completions; };
  }
};

class TickTimers : public testing::Test {
 protected:
  ~TickTimers() override {
    // One test stops game time, which would otherwise stand still for those after it.
    set_time_scale(1);
    // With its timers, whose callbacks point into this test.
    EasyTimerBC::Instance().node().destroy();
    run_frame(kFrame);
  }
};

TEST_F(TickTimers, TickAboutOnceASecondFromTheTimeAlreadyRunAndCompleteAtTheirLength) {
  Log log;
  EasyTimer::RegisterTickTimer("AD_COUNTDOWN", minutes(30), 1000, log.tick(), log.complete(), minutes(10));
  // The tick on registration comes before any frame and carries the ten minutes already run.
  ASSERT_THAT(log.ticks, ElementsAre(600));

  play(60);
  // The interval restarts at the frame of each tick, so a tick may come a frame late but never early.
  EXPECT_GE(log.ticks.size(), 55);
  for (size_t i = 1; i < log.ticks.size(); ++i) {
    EXPECT_GE(log.ticks[i] - log.ticks[i - 1], 0.99);
    EXPECT_LE(log.ticks[i] - log.ticks[i - 1], 1.11);
  }

  // Twenty minutes are left, and this brings the play to 60 + 1138 = 1198 s, two short of the end;
  // the next four seconds cross it.
  play(20 * 60 - 62);
  EXPECT_EQ(log.completions, 0);
  play(4);
  EXPECT_EQ(log.completions, 1);
  EXPECT_GT(log.ticks.back(), 1790);
  play(4);
  EXPECT_EQ(log.completions, 1);
}

TEST_F(TickTimers, AStartAtOrPastTheLengthTicksOnceAndNeverCompletes) {
  Log log;
  EasyTimer::RegisterTickTimer("done", minutes(30), 1000, log.tick(), log.complete(), minutes(30));
  play(5);
  EXPECT_THAT(log.ticks, ElementsAre(1800));
  EXPECT_EQ(log.completions, 0);
}

TEST_F(TickTimers, ReplacingOrUnregisteringSilencesTheOldTimer) {
  Log old_one, new_one, gone;
  EasyTimer::RegisterTickTimer("id", std::chrono::seconds(2), 100, old_one.tick(), old_one.complete(), {});
  EasyTimer::RegisterTickTimer("id", std::chrono::seconds(2), 100, new_one.tick(), new_one.complete(), {});
  EasyTimer::RegisterTickTimer("gone", std::chrono::seconds(2), 100, gone.tick(), gone.complete(), {});
  EasyTimer::UnregisterTickTimer("gone");
  EasyTimer::UnregisterTickTimer("never there");
  play(3);
  // The one tick is that of the registration, at zero; nothing follows once the timer is replaced
  // or removed.
  EXPECT_THAT(old_one.ticks, ElementsAre(0));
  EXPECT_THAT(gone.ticks, ElementsAre(0));
  EXPECT_EQ(old_one.completions + gone.completions, 0);
  EXPECT_EQ(new_one.completions, 1);
}

TEST_F(TickTimers, ACallbackMayChangeTheTableWhileItIsWalked) {
  Log victim, newcomer;
  EasyTimer::RegisterTickTimer("changer", minutes(1), 100,
                               [&](TimeSpan elapsed) {
                                 // The tick on registration comes with 0 seconds, outside any walk
                                 // and before the victim exists. Waiting for half a second puts
                                 // the changes inside a frame's walk.
                                 if (elapsed.count() < 0.5) return;
                                 EasyTimer::UnregisterTickTimer("victim");
                                 EasyTimer::RegisterTickTimer("newcomer", minutes(1), 100, newcomer.tick(),
                                                              newcomer.complete(), {});
                               },
                               {}, {});
  EasyTimer::RegisterTickTimer("victim", minutes(1), 100, victim.tick(), victim.complete(), {});
  play(1);
  const size_t victim_ticks = victim.ticks.size();
  play(1);
  EXPECT_EQ(victim.ticks.size(), victim_ticks);
  EXPECT_FALSE(newcomer.ticks.empty());
}

TEST_F(TickTimers, AnOwnersTimerStopsWithItAndIsCollected) {
  Log log;
  const NodeRef owner = create_node("Owner");
  EasyTimer::RegisterSceneTickTimer(owner, "owned", minutes(5), 100, log.tick(), log.complete(), {});
  play(1);
  owner->destroy();
  // Counted right after the destruction, with no frame in between, so a single late tick would
  // show.
  const size_t ticks = log.ticks.size();
  play(5 * 60);
  EXPECT_EQ(log.ticks.size(), ticks);
  EXPECT_EQ(log.completions, 0);
  EXPECT_EQ(EasyTimerBC::Instance().find("owned"), nullptr);
}

TEST_F(TickTimers, ATimerRegisteredAgainBeforeTheSweepOutlivesIt) {
  Log first, second;
  EasyTimer::RegisterTickTimer("again", std::chrono::seconds(1), 100, first.tick(), first.complete(), {});
  play(2);
  EXPECT_EQ(first.completions, 1);
  // The finished timer still holds its place under this id; the sweep must judge the new one by
  // its own state and not remove it.
  EasyTimer::RegisterTickTimer("again", minutes(5), 1000, second.tick(), second.complete(), {});
  play(65);  // past the sweep
  ASSERT_NE(EasyTimerBC::Instance().find("again"), nullptr);
  EXPECT_FALSE(EasyTimerBC::Instance().find("again")->IsComplete());
}

TEST_F(TickTimers, UnscaledTimersCountWhileGameTimeStands) {
  Log scaled, unscaled;
  EasyTimer::RegisterTickTimer("scaled", std::chrono::seconds(2), 100, scaled.tick(), scaled.complete(), {});
  EasyTimer::RegisterTickTimerUnscaled("unscaled", std::chrono::seconds(2), 100, unscaled.tick(), unscaled.complete(),
                                       {});
  set_time_scale(0);
  play(3);
  EXPECT_EQ(unscaled.completions, 1);
  EXPECT_EQ(scaled.completions, 0);
}

TEST_F(TickTimers, CountFromTheHoursMinutesAndSecondsOfALongStart) {
  Log log;
  const TimeSpan day_and_a_minute = std::chrono::hours(24) + minutes(1);
  EasyTimer::RegisterTickTimer("long", std::chrono::hours(48), 1000, log.tick(), log.complete(), day_and_a_minute);
  play(1.05);
  // Registration passes on the whole start, 86400 + 60 = 86460 s. Later ticks count from its
  // hours, minutes and seconds without the day, 0:01:00, so a second later the value is about 61.
  EXPECT_THAT(log.ticks, ElementsAre(86460, testing::DoubleNear(61, 0.2)));
}

}  // namespace
