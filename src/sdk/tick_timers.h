// Named count-up timers that call back at an interval and once when they reach their length. The orb reward button's
// half-hour lock is one. Registering an id again replaces its timer; a timer bound to a node stops with it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/singleton.h"

using TimeSpan = std::chrono::duration<double>;
using TickEvent = std::function<void(TimeSpan)>;
using CompleteEvent = std::function<void()>;

// Whole hours, minutes and seconds of a span, as the lock's label and its saved form count them.
struct ClockParts {
  int64_t hours = 0;
  int minutes = 0, seconds = 0;
};
ClockParts clock_parts(TimeSpan span);

class EasyTimerBC : public SingletonMono<EasyTimerBC> {
 public:
  static constexpr const char* kClassName = "EasyTimerBC";
  static constexpr float kCollectEvery = 60;

  class UTimer {
   public:
    UTimer(std::string key, TimeSpan length, int tick_interval_ms, TickEvent tick, CompleteEvent complete,
           TimeSpan last_time, bool unscaled, NodeRef owner);

    bool IsComplete() const { return isComplete; }
    const std::string& Key() const { return mkey; }
    NodeRef Owner() const { return refObject; }

   private:
    friend class EasyTimerBC;
    void advance();
    void tick() const;
    bool owner_exists() const { return bool(refObject); }

    std::string mkey;
    TimeSpan endTime, curTime;
    NodeRef refObject;
    TickEvent mTickEvent;
    CompleteEvent mOnCompleteEvent;
    float tickIntervalSec;
    bool isComplete = false;
    bool marked = false;  // for the next sweep
    float tempTime = 0, ltTimeInvt = 0, pLast = 0;
    bool bUnscaledTime;
  };

  void RegisterTickTimer(const std::string& registerId, TimeSpan countDownTime, int tickIntervalMillisecond,
                         TickEvent tickEvent, CompleteEvent onComplete, TimeSpan lastTime, bool isUnscaledTime,
                         NodeRef refGo);
  void UnregisterTickTimer(const std::string& registerId);
  // Nothing calls it.
  void CallOnDelay(float seconds, CompleteEvent evt);

  // The running timer of this id, if any.
  const UTimer* find(const std::string& registerId) const;

  void on_update(float seconds) override;
  void on_late_update(float seconds) override;

 private:
  std::vector<std::shared_ptr<UTimer>> tweenQueues;  // in the order they were registered
  std::vector<std::shared_ptr<UTimer>> markedCollected;
  float internalCollectTime = 0;
};

namespace EasyTimer {

void RegisterSceneTickTimer(NodeRef refGo, const std::string& registerId, TimeSpan countDownTime,
                            int tickIntervalMillisecond, TickEvent tickEvent, CompleteEvent onComplete,
                            TimeSpan lastTime);
void RegisterSceneTickTimerUnscaled(NodeRef refGo, const std::string& registerId, TimeSpan countDownTime,
                                    int tickIntervalMillisecond, TickEvent tickEvent, CompleteEvent onComplete,
                                    TimeSpan lastTime);
void RegisterTickTimer(const std::string& registerId, TimeSpan countDownTime, int tickIntervalMillisecond,
                       TickEvent tickEvent, CompleteEvent onComplete, TimeSpan lastTime);
void RegisterTickTimerUnscaled(const std::string& registerId, TimeSpan countDownTime, int tickIntervalMillisecond,
                               TickEvent tickEvent, CompleteEvent onComplete, TimeSpan lastTime);
void UnregisterTickTimer(const std::string& registerId);

}  // namespace EasyTimer
