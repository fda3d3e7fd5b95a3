/*
 * Covers the two halves of a lock that outlasts the program: the text form of the moment it was
 * saved, and the sum that decides on return whether it still runs. A restored lock is the saved
 * elapsed time plus the time away, or an empty state once that reaches the whole wait.
 */
#include "sdk/lock_time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using std::chrono::minutes;

const UtcTime kNoon = *parse_utc("2026-03-10T12:00:00Z");

TEST(LockTime, ReadsBackWhatItWritesAndNothingElse) {
  // A quarter of a second, to prove that the fraction survives the round trip.
  const UtcTime moment = kNoon + std::chrono::microseconds(250'000);
  EXPECT_EQ(read_round_trip(round_trip_text(moment)), moment);
  EXPECT_EQ(read_round_trip("2026-03-10T13:00:00.0000000+01:00"), kNoon);
  EXPECT_EQ(read_round_trip("2026-03-10T07:30:00.0000000-04:30"), kNoon);
  EXPECT_EQ(read_round_trip("2026-03-10T12:00:00.0000000Z"), kNoon);
  for (const char* malformed : {"", "yesterday", "2026-03-10T12:00:00+00:00", "2026-02-30T12:00:00.0000000Z",
                                "2026-03-10T25:00:00.0000000Z", "2026-03-10T12:00:00.0000000+00:00 and more"}) {
    EXPECT_EQ(read_round_trip(malformed), std::nullopt) << malformed;
  }
}

TEST(LockTime, GoesOnWithTheTimeAwayUntilTheWholeWaitHasRun) {
  struct Case {
    const char* what;
    LockState saved;
    std::optional<UtcTime> written;
    LockState expected;
  };
  // Ten of thirty minutes have run. Away for 1170 s gives 600 + 1170 = 1770 s, still under 1800;
  // away for twenty minutes gives exactly thirty, which already ends the lock. A negative time
  // away ends it too.
  const LockState ten_in{true, minutes(10)};
  const Case cases[] = {
      {"back after five minutes", ten_in, kNoon - minutes(5), {true, minutes(15)}},
      {"back after nineteen and a half",
       ten_in,
       kNoon - std::chrono::seconds(1170),
       {true, std::chrono::seconds(1770)}},
      {"back exactly at the end", ten_in, kNoon - minutes(20), {}},
      {"back long after", ten_in, kNoon - minutes(25), {}},
      {"the clock was set back", ten_in, kNoon + minutes(1), {}},
      {"no time recorded", ten_in, std::nullopt, {}},
      {"no lock", {false, minutes(10)}, kNoon - minutes(5), {}},
  };
  for (const Case& c : cases) {
    const LockState lock = restored_lock(c.saved, c.written, kNoon, minutes(30));
    EXPECT_EQ(lock.running, c.expected.running) << c.what;
    EXPECT_EQ(lock.elapsed, c.expected.elapsed) << c.what;
  }
}

}  // namespace
