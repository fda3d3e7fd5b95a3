// The game's dealings with the clock: when it was last seen running, which day it is, and the play time that feeds
// the material tree. All dates are in UTC.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/clock.h"
#include "engine/base/initial_values.h"

namespace GSD {
inline int NOW_TIME = 0;  // seconds played towards the next point of tree energy

// The time away, as the start-up measured it: real seconds since 1970, so that a year's end or a short month cannot
// make an absence longer or shorter than it was.
inline int64_t TLBUFF = 0;       // when the game was last seen running
inline int64_t TBUFF = 0;        // when it started again
inline int64_t TLBUFF_CALC = 0;  // the seconds between the two
inline const bool kTimeAwayKept = keep_initial_values(TLBUFF, TBUFF, TLBUFF_CALC);
inline const bool kTimeKeepingKept = keep_initial_values(NOW_TIME);

}  // namespace GSD

inline constexpr int kSecondsPerEnergyPoint = 400;
inline constexpr int kMostTreeEnergy = 300;

// Adds to the tree's energy, up to its limit, and saves it.
void gain_tree_energy(int64_t points);

// A time as seconds, counting every month as 30 days and ignoring the year.
int64_t CLOCK_SECONDS(UtcTime time);

// Measures the real seconds since the game was last seen running into TLBUFF, TBUFF and TLBUFF_CALC, and gives
// them; 0 on a first run.
int64_t measure_time_away();

namespace TimeManageScript {

// Notes that the game is running now. It reaches the file with the next save.
void SetTime();

// CLOCK_SECONDS of the last-seen time, and of now.
int64_t GetSeconds();
int64_t GetSecondsNow();

// The day of the month, which daily features go by.
int Hinichi();

// The day of the week, 0 for Sunday: in UTC, and in local time.
int DayGet();
int DayGetBUFF();

// The last-seen time, and now, as "yyyyMMddHHmmss".
std::string GetTime();
std::string GetTimeNOW();

// A time that is absent or damaged reads as `defaultValue`.
UtcTime ReadTimestamp(std::string_view key, UtcTime defaultValue);
void WriteTimestamp(std::string_view key, UtcTime time);

}  // namespace TimeManageScript
