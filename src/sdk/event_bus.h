// The SDK's own publish-subscribe bus, keyed by layer × 65536 + event id. Only the SDK talks on it: the focus and
// pause changes reach its listeners this way.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/singleton.h"

namespace TEventLayer {
inline constexpr int maxEventCount = 65536;
enum class LayerEnum : int32_t { KERNEL_EVT = 0, UI_EVT = 1, AUDIO_EVT = 2, GAMEPLAY_EVT = 3, VELKORN_INTERNAL = 4 };
}  // namespace TEventLayer

enum class TGlobalEvents : int32_t {
  PAUSE_GAME = 1000,
  LIVE_GAME = 1001,
  APP_ISBACKGROUND = 1002,
  APP_ISFOCUS = 1003,
  UI_LOCALIZE = 1004,
};

// Its name when it has one, else its number.
std::string event_text(TGlobalEvents id);

using EventParams = std::vector<std::any>;

// A handler bound to its receiver. Two are equal when receiver and method are.
class OnEvent {
 public:
  template <class Receiver>
  OnEvent(Receiver* receiver, void (Receiver::*method)(int, const EventParams&))
      : receiver_(receiver),
        method_(reinterpret_cast<const char*>(&method), sizeof method),
        call_([receiver, method](int key, const EventParams& params) { (receiver->*method)(key, params); }) {}

  void operator()(int key, const EventParams& params) const { call_(key, params); }
  bool operator==(const OnEvent& other) const { return receiver_ == other.receiver_ && method_ == other.method_; }

 private:
  const void* receiver_;
  std::string method_;
  std::function<void(int, const EventParams&)> call_;
};

// A component that listens on the bus from its creation to its destruction.
class IGameEventReceiver {
 public:
  virtual ~IGameEventReceiver() = default;
  virtual void RegisterEvents() = 0;
  virtual void UnRegisterEvents() = 0;
};

// Marks a sender; it asks nothing of it.
class IGameEventSender {};

class GameEventMgr : public Singleton<GameEventMgr> {
 public:
  // The listeners of one key, in the order they came.
  class ListenerWrap {
   public:
    bool Add(const OnEvent& fun);
    void Remove(const OnEvent& fun);
    // Goes on past a listener that unsubscribes during its own call; reaches those that subscribe meanwhile.
    bool Fire(int key, const EventParams& params);

   private:
    struct Entry {
      OnEvent fun;
      bool removed = false;
    };
    void sweep();

    std::unique_ptr<std::list<Entry>> mEventList;
    int firing_ = 0;
  };

  bool Subscribe(TGlobalEvents id, const OnEvent& fun, TEventLayer::LayerEnum layer);
  void Unsubscribe(TGlobalEvents id, const OnEvent& fun, TEventLayer::LayerEnum layer);
  bool Send(TGlobalEvents id, TEventLayer::LayerEnum layer, const EventParams& params = {});

  // Nothing calls these three.
  void CleanUp(TEventLayer::LayerEnum layer);
  void CleanUpAll();
  void InitModule() {}

  static int key_of(TGlobalEvents id, TEventLayer::LayerEnum layer);

 private:
  friend struct SingletonCreator;
  GameEventMgr();

  std::unordered_map<int, std::unique_ptr<ListenerWrap>> mAllListenerMap;
};
