/*
 * Keeps a table of timers, one to an id, and drives them from the frame callbacks. Registering
 * puts a timer in the table and ticks it at once; on_update then advances it, calling its tick and
 * completion handlers. Finished timers, and those whose owner is gone, are only marked there, and
 * on_late_update takes them out in a periodic sweep. The EasyTimer functions forward to the one
 * service, differing in the clock and the owner they pass.
 */
#include "sdk/tick_timers.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace {

constexpr int64_t kSecondsADay = 86400;

}  // namespace

// A negative span counts as zero, and hours are not wrapped at a day: 90061.5 seconds give 25
// hours, 1 minute and 1 second.
ClockParts clock_parts(TimeSpan span) {
  const auto whole = static_cast<int64_t>(std::floor(std::max(0.0, span.count())));
  return {whole / 3600, static_cast<int>(whole / 60 % 60), static_cast<int>(whole % 60)};
}

EasyTimerBC::UTimer::UTimer(std::string key, TimeSpan length, int tick_interval_ms, TickEvent tick,
                            CompleteEvent complete, TimeSpan last_time, bool unscaled, NodeRef owner)
    : mkey(std::move(key)),
      endTime(length),
      curTime(last_time),
      refObject(owner),
      mTickEvent(std::move(tick)),
      mOnCompleteEvent(std::move(complete)),
      tickIntervalSec(static_cast<float>(tick_interval_ms) / 1000),
      bUnscaledTime(unscaled) {
  // Such a timer starts out complete, so advance returns at once and the completion handler never
  // runs. The tick made on registering is still sent, since tick does not look at isComplete.
  if (last_time >= length) {
    log_error("Error: VTimer lastTime >= endTime, no need to use timer");
    isComplete = true;
  }
  // Days and fractions of a second are dropped from the offset that later frames count from.
  const auto whole = static_cast<int64_t>(std::floor(std::max(0.0, last_time.count())));
  pLast = static_cast<float>(whole % kSecondsADay);
}

void EasyTimerBC::UTimer::tick() const {
  if (mTickEvent && owner_exists()) mTickEvent(curTime);
}

void EasyTimerBC::UTimer::advance() {
  if (isComplete) return;
  const float dt = bUnscaledTime ? unscaled_frame_seconds() : frame_seconds();
  ltTimeInvt += dt;
  tempTime += dt;
  curTime = TimeSpan(double{tempTime} + double{pLast});
  // The overshoot is dropped and a frame ticks at most once. With an interval of 1000 ms and
  // frames of 0.3 s, the tick comes at 1.2 s and the next count starts from zero. An interval of 0
  // ticks on every frame.
  if (tickIntervalSec <= ltTimeInvt) {
    ltTimeInvt = 0;
    tick();
  }
  // Checked after the tick, so when both fall in one frame the tick handler runs first. The flag
  // is set before the handler is called, so a handler that looks the timer up finds it complete.
  if (curTime >= endTime) {
    isComplete = true;
    if (mOnCompleteEvent && owner_exists()) mOnCompleteEvent();
  }
}

void EasyTimerBC::RegisterTickTimer(const std::string& registerId, TimeSpan countDownTime, int tickIntervalMillisecond,
                                    TickEvent tickEvent, CompleteEvent onComplete, TimeSpan lastTime,
                                    bool isUnscaledTime, NodeRef refGo) {
  // Without an owner the timer is bound to the service's own node, since one with an empty owner
  // would never call back.
  if (!refGo) refGo = node();
  UnregisterTickTimer(registerId);
  // Stored before its first tick, so that a tick handler that asks for it finds it.
  auto timer = std::make_shared<UTimer>(registerId, countDownTime, tickIntervalMillisecond, TickEvent{},
                                        std::move(onComplete), lastTime, isUnscaledTime, refGo);
  timer->mTickEvent = std::move(tickEvent);
  tweenQueues.push_back(timer);
  // The local pointer keeps the timer alive even if this first tick unregisters it.
  timer->tick();
}

// Stops the timer without calling its completion handler; an unknown id is ignored.
void EasyTimerBC::UnregisterTickTimer(const std::string& registerId) {
  const auto found = std::ranges::find(tweenQueues, registerId, [](const auto& timer) { return timer->mkey; });
  if (found == tweenQueues.end()) return;
  (*found)->isComplete = true;
  tweenQueues.erase(found);
}

// A finished timer is still found until the sweep takes it out, so a caller must ask IsComplete as
// well. The pointer does not keep the timer alive and should not be held across frames.
const EasyTimerBC::UTimer* EasyTimerBC::find(const std::string& registerId) const {
  const auto found = std::ranges::find(tweenQueues, registerId, [](const auto& timer) { return timer->mkey; });
  return found == tweenQueues.end() ? nullptr : found->get();
}

void EasyTimerBC::CallOnDelay(float seconds, CompleteEvent evt) {
  after(seconds, [evt = std::move(evt)] {
    if (evt) evt();
  });
}

void EasyTimerBC::on_update(float /*seconds*/) {
  // A callback may register or unregister timers: the walk goes over the table as it was when the frame began, and
  // a timer taken out meanwhile is complete, so it is not advanced.
  const auto snapshot = tweenQueues;
  for (const auto& timer : snapshot) {
    timer->advance();
    // A finished timer stays in the table and is met again every frame; the exchange lets it into
    // the list only once.
    if ((timer->isComplete || !timer->owner_exists()) && !std::exchange(timer->marked, true)) {
      markedCollected.push_back(timer);
    }
  }
}

void EasyTimerBC::on_late_update(float /*seconds*/) {
  internalCollectTime += frame_seconds();
  // Sweeps once more than kCollectEvery seconds of frame_seconds have added up, whichever clock
  // the timers themselves use.
  if (internalCollectTime <= kCollectEvery) return;
  internalCollectTime = 0;
  for (const auto& marked : markedCollected) {
    marked->marked = false;
    // Looked up by pointer and not by id: if the id has been registered again meanwhile, the new
    // timer must stay.
    const auto found = std::ranges::find(tweenQueues, marked);
    if (found == tweenQueues.end()) continue;
    marked->isComplete = true;
    tweenQueues.erase(found);
  }
  markedCollected.clear();
}

namespace EasyTimer {

void RegisterSceneTickTimer(NodeRef refGo, const std::string& registerId, TimeSpan countDownTime,
                            int tickIntervalMillisecond, TickEvent tickEvent, CompleteEvent onComplete,
                            TimeSpan lastTime) {
  EasyTimerBC::Instance().RegisterTickTimer(registerId, countDownTime, tickIntervalMillisecond, std::move(tickEvent),
                                            std::move(onComplete), lastTime, false, refGo);
}

void RegisterSceneTickTimerUnscaled(NodeRef refGo, const std::string& registerId, TimeSpan countDownTime,
                                    int tickIntervalMillisecond, TickEvent tickEvent, CompleteEvent onComplete,
                                    TimeSpan lastTime) {
  EasyTimerBC::Instance().RegisterTickTimer(registerId, countDownTime, tickIntervalMillisecond, std::move(tickEvent),
                                            std::move(onComplete), lastTime, true, refGo);
}

void RegisterTickTimer(const std::string& registerId, TimeSpan countDownTime, int tickIntervalMillisecond,
                       TickEvent tickEvent, CompleteEvent onComplete, TimeSpan lastTime) {
  EasyTimerBC::Instance().RegisterTickTimer(registerId, countDownTime, tickIntervalMillisecond, std::move(tickEvent),
                                            std::move(onComplete), lastTime, false, {});
}

void RegisterTickTimerUnscaled(const std::string& registerId, TimeSpan countDownTime, int tickIntervalMillisecond,
                               TickEvent tickEvent, CompleteEvent onComplete, TimeSpan lastTime) {
  EasyTimerBC::Instance().RegisterTickTimer(registerId, countDownTime, tickIntervalMillisecond, std::move(tickEvent),
                                            std::move(onComplete), lastTime, true, {});
}

void UnregisterTickTimer(const std::string& registerId) {
  // At the end of the game the service may already be gone; there is then nothing to stop.
  if (EasyTimerBC::Exists()) EasyTimerBC::Instance().UnregisterTickTimer(registerId);
}

}  // namespace EasyTimer
