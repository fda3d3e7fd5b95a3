// The orb reward button's half-hour lock as the save keeps it: the part already run, and the local date and time
// when that was written, as "2026-03-10T13:00:00.0000000+01:00".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/clock.h"
#include "sdk/tick_timers.h"

std::string round_trip_text(UtcTime time);
// Only that exact form; nothing for any other text.
std::optional<UtcTime> read_round_trip(std::string_view text);

struct LockState {
  bool running = false;
  TimeSpan elapsed{0};
};

// The lock after a restart: it goes on with the time that has passed meanwhile, and is over once the whole of `wait`
// has run. A clock set back, or no time recorded, drops it.
LockState restored_lock(LockState saved, std::optional<UtcTime> written, UtcTime now, TimeSpan wait);
