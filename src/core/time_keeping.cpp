/*
 * Stores and reads points in time, measures how long the game was away, and turns play time into
 * tree energy. One stored time, under a single key, says when the game was last seen running:
 * TimeSave renews it during play, and measure_time_away compares it with the clock at the next
 * start. TimeManager counts seconds and pays a point through gain_tree_energy, which also serves
 * the time away. The start must measure before it writes a new time, or the absence is lost.
 */
#include "core/time_keeping.h"

#include <fmt/format.h>

#include "core/player_progress.h"
#include "core/player_records.h"
#include "core/run_state.h"
#include "core/save_families.h"
#include "engine/base/number_format.h"
#include "engine/base/saturate.h"
#include "engine/scene.h"
#include "ui/countdown.h"

namespace {

constexpr std::string_view kLastSeenKey = "tkey";

// A stored time counts ticks of 100 ns from the year 1 in its low 62 bits; bit 62 says that it is in UTC.
constexpr int64_t kUtcBit = int64_t{1} << 62;
constexpr int64_t kTicksPerMicrosecond = 10;
constexpr int64_t kTicksTo1970 = 621'355'968'000'000'000;
constexpr int64_t kTicksTo10000 = 3'155'378'976'000'000'000;

// With no usable stored time this gives now, so a first run measures no absence.
UtcTime last_seen() { return TimeManageScript::ReadTimestamp(kLastSeenKey, utc_now()); }

// Every part is padded with zeros, as in 20240305070901, so for years of four digits the order of
// the texts is the order of the times.
std::string digits_of(UtcTime time) {
  const CalendarTime at = to_calendar(time);
  return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", at.year, at.month, at.day, at.hour, at.minute, at.second);
}

// Counts the play time.
class TimeManager : public Component {
  static constexpr float MaxTimes = 1;

  void on_update(float seconds) override {
    // A frame counts as one second at most, however long it took.
    if (!Times.repeats(seconds, MaxTimes)) return;
    add_to(PLAYER_C::PL_TIME, 1);
    // The exchange empties the counter and hands on its old value, so 400 seconds give one point
    // and counting restarts at 0.
    if (++GSD::NOW_TIME >= kSecondsPerEnergyPoint)
      gain_tree_energy(std::exchange(GSD::NOW_TIME, 0) / kSecondsPerEnergyPoint);
  }

  Countdown Times;
};

// Keeps the last-seen time fresh.
class TimeSave : public Component {
  static constexpr float MaxTimes = 5;

  void on_update(float seconds) override {
    // The flag is tested first, so the countdown does not even run until the start-up is done.
    if (GSD::SETUP_FLG && times.repeats(seconds, MaxTimes)) TimeManageScript::SetTime();
  }

  Countdown times{MaxTimes};
};

const auto kPlayTime = component<TimeManager>("TimeManager");
const auto kLastSeen = component<TimeSave>("TimeSave");

}  // namespace

// The sum saturates before the limit is applied, so a huge absence cannot overflow: 295 and 10
// points give 300. It saves even when nothing was gained.
void gain_tree_energy(int64_t points) {
  PLAYER_C::PL_MATERIAL_POINT = std::min(saturating_add(PLAYER_C::PL_MATERIAL_POINT, points), kMostTreeEnergy);
  PLAYER_C::ACC_SAVE();
}

// 2 March, 00:00:10 gives 3 * 2,592,000 + 2 * 86,400 + 10 = 7,948,810. The value falls back at the
// new year, so absences are measured by measure_time_away instead.
int64_t CLOCK_SECONDS(UtcTime time) {
  const CalendarTime at = to_calendar(time);
  return int64_t{at.month} * 2'592'000 + at.day * 86'400 + at.hour * 3600 + at.minute * 60 + at.second;
}

// Both times are cut to whole seconds before they are subtracted. The result is negative if the
// clock was set back.
int64_t measure_time_away() {
  using std::chrono::floor, std::chrono::seconds;
  GSD::TLBUFF = floor<seconds>(last_seen()).time_since_epoch().count();
  GSD::TBUFF = floor<seconds>(utc_now()).time_since_epoch().count();
  GSD::TLBUFF_CALC = GSD::TBUFF - GSD::TLBUFF;
  return GSD::TLBUFF_CALC;
}

namespace TimeManageScript {

void SetTime() { WriteTimestamp(kLastSeenKey, utc_now()); }
int64_t GetSeconds() { return CLOCK_SECONDS(last_seen()); }
int64_t GetSecondsNow() { return CLOCK_SECONDS(utc_now()); }
int Hinichi() { return to_calendar(utc_now()).day; }
int DayGet() { return to_calendar(utc_now()).weekday; }
int DayGetBUFF() { return to_local_calendar(utc_now()).weekday; }
std::string GetTime() { return digits_of(last_seen()); }
std::string GetTimeNOW() { return digits_of(utc_now()); }

UtcTime ReadTimestamp(std::string_view key, UtcTime defaultValue) {
  const std::optional<int64_t> stored = parse_long(XPlayerPrefs::GetString(key, "0"));
  // An absent key reads as "0" and is no damage. A text that is not a number gives no value at
  // all, fails this test and is reported below.
  if (stored == 0) return defaultValue;
  // The mask drops bit 62 and the sign, so a time reads the same with or without the UTC mark.
  const int64_t ticks = stored.value_or(0) & (kUtcBit - 1);
  if (stored && ticks < kTicksTo10000)
    return UtcTime(std::chrono::microseconds((ticks - kTicksTo1970) / kTicksPerMicrosecond));
  XPlayerPrefs::report_damage(key);
  return defaultValue;
}

// The inverse of ReadTimestamp. Ticks before the year 10000 stay below bit 62, so adding the mark
// is the same as setting that bit.
void WriteTimestamp(std::string_view key, UtcTime time) {
  XPlayerPrefs::SetString(
      key, std::to_string(kUtcBit + kTicksTo1970 + time.time_since_epoch().count() * kTicksPerMicrosecond));
}

}  // namespace TimeManageScript
