// The date and time, in UTC. It is the device's clock unless a scripted run has put a virtual one in its place.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

inline namespace engine {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

struct CalendarTime {
  int year, month, day, hour, minute, second;
  int weekday;  // 0 is Sunday
};

UtcTime utc_now();
CalendarTime to_calendar(UtcTime time);
CalendarTime to_local_calendar(UtcTime time);

// Reads "2026-03-10T12:00:00Z".
std::optional<UtcTime> parse_utc(std::string_view text);

// From now on the clock stands at `start` and moves only with advance_virtual_clock.
void use_virtual_clock(UtcTime start);
void advance_virtual_clock(double seconds);
// And back to the device's clock.
void use_device_clock();

}  // namespace engine
