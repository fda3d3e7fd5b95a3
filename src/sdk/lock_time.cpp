#include "sdk/lock_time.h"

#include <fmt/format.h>

#include <regex>

namespace {

using std::chrono::duration_cast;
using std::chrono::microseconds;
using Seconds = std::chrono::seconds;

UtcTime as_time(const CalendarTime& calendar) {
  const std::chrono::year_month_day day{std::chrono::year(calendar.year), std::chrono::month(calendar.month),
                                        std::chrono::day(calendar.day)};
  return std::chrono::sys_days(day) + std::chrono::hours(calendar.hour) + std::chrono::minutes(calendar.minute) +
         Seconds(calendar.second);
}

// How far local time is ahead of UTC at that moment.
Seconds local_offset(UtcTime time) {
  return duration_cast<Seconds>(as_time(to_local_calendar(time)) - as_time(to_calendar(time)));
}

}  // namespace

std::string round_trip_text(UtcTime time) {
  const Seconds offset = local_offset(time);
  const CalendarTime local = to_local_calendar(time);
  const auto fraction = (time - std::chrono::floor<Seconds>(time)).count() * 10;
  const auto minutes = std::abs(offset.count()) / 60;
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", local.year, local.month, local.day,
                     local.hour, local.minute, local.second, fraction, offset.count() < 0 ? '-' : '+', minutes / 60,
                     minutes % 60);
}

std::optional<UtcTime> read_round_trip(std::string_view text) {
  static const std::regex kForm(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})\.(\d{7})(Z|([+-])(\d{2}):(\d{2})))");
  std::match_results<std::string_view::const_iterator> parts;
  if (!std::regex_match(text.begin(), text.end(), parts, kForm)) return std::nullopt;
  const auto number = [&](int index) { return std::stoi(parts.str(index)); };
  const CalendarTime calendar{number(1), number(2), number(3), number(4), number(5), number(6), 0};
  const std::chrono::year_month_day day{std::chrono::year(calendar.year), std::chrono::month(calendar.month),
                                        std::chrono::day(calendar.day)};
  if (!day.ok() || calendar.hour > 23 || calendar.minute > 59 || calendar.second > 59) return std::nullopt;
  UtcTime time = as_time(calendar) + microseconds(number(7) / 10);
  if (parts.str(8) != "Z") {
    const auto offset = std::chrono::hours(number(10)) + std::chrono::minutes(number(11));
    time -= parts.str(9) == "-" ? -offset : offset;
  }
  return time;
}

LockState restored_lock(LockState saved, std::optional<UtcTime> written, UtcTime now, TimeSpan wait) {
  if (!written) written = now;
  if (!(*written < now) || !saved.running) return {};
  const TimeSpan total = duration_cast<TimeSpan>(now - *written) + saved.elapsed;
  // Exactly the whole wait is over too.
  if (total >= wait) return {};
  return {true, TimeSpan(std::floor(total.count()))};
}
