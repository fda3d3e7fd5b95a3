#include "sdk/event_bus.h"

#include "engine/base/log.h"

namespace {

constexpr size_t kStartingRoom = 50;

bool out_of_range(TGlobalEvents id) {
  if (static_cast<int>(id) <= TEventLayer::maxEventCount) return false;
  log_warning("键值超出TEventLayer的极限范围:{}", event_text(id));
  return true;
}

}  // namespace

std::string event_text(TGlobalEvents id) {
  switch (id) {
    case TGlobalEvents::PAUSE_GAME: return "PAUSE_GAME";
    case TGlobalEvents::LIVE_GAME: return "LIVE_GAME";
    case TGlobalEvents::APP_ISBACKGROUND: return "APP_ISBACKGROUND";
    case TGlobalEvents::APP_ISFOCUS: return "APP_ISFOCUS";
    case TGlobalEvents::UI_LOCALIZE: return "UI_LOCALIZE";
  }
  return std::to_string(static_cast<int>(id));
}

bool GameEventMgr::ListenerWrap::Add(const OnEvent& fun) {
  if (!mEventList) mEventList = std::make_unique<std::list<Entry>>();
  for (const Entry& entry : *mEventList) {
    if (!entry.removed && entry.fun == fun) return false;
  }
  mEventList->push_back({fun});
  return true;
}

void GameEventMgr::ListenerWrap::Remove(const OnEvent& fun) {
  if (!mEventList) return;
  for (Entry& entry : *mEventList) {
    if (entry.removed || !(entry.fun == fun)) continue;
    entry.removed = true;
    break;
  }
  sweep();
}

bool GameEventMgr::ListenerWrap::Fire(int key, const EventParams& params) {
  if (!mEventList) return false;
  // Entries leave the list only between walks, so the walk's place stays valid whatever a listener does.
  ++firing_;
  try {
    for (auto entry = mEventList->begin(); entry != mEventList->end(); ++entry) {
      if (!entry->removed) entry->fun(key, params);
    }
  } catch (...) {
    --firing_;
    sweep();
    throw;
  }
  --firing_;
  sweep();
  return true;
}

void GameEventMgr::ListenerWrap::sweep() {
  if (firing_ == 0) mEventList->remove_if([](const Entry& entry) { return entry.removed; });
}

GameEventMgr::GameEventMgr() { mAllListenerMap.reserve(kStartingRoom); }

int GameEventMgr::key_of(TGlobalEvents id, TEventLayer::LayerEnum layer) {
  return static_cast<int>(layer) * TEventLayer::maxEventCount + static_cast<int>(id);
}

bool GameEventMgr::Subscribe(TGlobalEvents id, const OnEvent& fun, TEventLayer::LayerEnum layer) {
  if (out_of_range(id)) return false;
  auto& wrap = mAllListenerMap[key_of(id, layer)];
  if (!wrap) wrap = std::make_unique<ListenerWrap>();
  if (wrap->Add(fun)) return true;
  log_warning("Already Register Same Event:{}", event_text(id));
  return false;
}

void GameEventMgr::Unsubscribe(TGlobalEvents id, const OnEvent& fun, TEventLayer::LayerEnum layer) {
  const auto found = mAllListenerMap.find(key_of(id, layer));
  if (found != mAllListenerMap.end()) found->second->Remove(fun);
}

bool GameEventMgr::Send(TGlobalEvents id, TEventLayer::LayerEnum layer, const EventParams& params) {
  if (out_of_range(id)) return false;
  const int key = key_of(id, layer);
  const auto found = mAllListenerMap.find(key);
  if (found == mAllListenerMap.end()) return false;
  return found->second->Fire(key, params);
}

void GameEventMgr::CleanUp(TEventLayer::LayerEnum layer) {
  const int first = static_cast<int>(layer) * TEventLayer::maxEventCount;
  std::erase_if(mAllListenerMap, [&](const auto& entry) {
    return entry.first >= first && entry.first <= first + TEventLayer::maxEventCount;
  });
}

void GameEventMgr::CleanUpAll() {
  mAllListenerMap.clear();
  mAllListenerMap.reserve(kStartingRoom);
}
