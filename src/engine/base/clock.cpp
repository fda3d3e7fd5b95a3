/*
 * Tells the time from one optional value: while it is set, utc_now returns it, and otherwise it
 * asks the system clock. Advancing does nothing while it is empty.
 */
#include "engine/base/clock.h"

#include <cmath>
#include <ctime>
#include <string>

#include "engine/base/initial_values.h"

inline namespace engine {
namespace {

std::optional<UtcTime> virtual_now;

CalendarTime split(UtcTime time, std::tm* (*convert)(const std::time_t*, std::tm*)) {
  // Floor rounds towards the past, so half a second before 1970 becomes -1, which is 23:59:59, and
  // not 0.
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
  std::tm parts{};
  convert(&seconds, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
          parts.tm_min,         parts.tm_sec,     parts.tm_wday};
}

const bool kClockKept = keep_initial_values(virtual_now);

}  // namespace

UtcTime utc_now() {
  return virtual_now ? *virtual_now : std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

CalendarTime to_calendar(UtcTime time) { return split(time, gmtime_r); }

CalendarTime to_local_calendar(UtcTime time) { return split(time, localtime_r); }

std::optional<UtcTime> parse_utc(std::string_view text) {
  const std::string terminated(text);
  std::tm parts{};
  const char* end = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts);
  // A null end means a mismatch, and a character left at the end means trailing text; both are
  // refused.
  if (!end || *end) return std::nullopt;
  return UtcTime(std::chrono::seconds(timegm(&parts)));
}

void use_virtual_clock(UtcTime start) { virtual_now = start; }

void use_device_clock() { virtual_now.reset(); }

void advance_virtual_clock(double seconds) {
  // Rounded to whole microseconds: 0.0166667 seconds adds 16667.
  if (virtual_now) *virtual_now += std::chrono::microseconds(std::llround(seconds * 1e6));
}

}  // namespace engine
