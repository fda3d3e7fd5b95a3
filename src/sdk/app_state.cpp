/*
 * Turns the platform's pause and focus calls into background and foreground events, and stops and
 * resumes game time. PubAppState sends those events through GameEventMgr, receives them itself and
 * then runs the actions bound under names. VelkornSystem keeps one pause flag and one saved time
 * scale for the whole program and announces a change on the audio layer, where
 * SoundPauseComponents listens once registered. Sender and listeners name the same layer for each
 * event.
 */
#include "sdk/app_state.h"

#include <algorithm>
#include <sstream>

#include "engine/base/initial_values.h"
#include "engine/base/log.h"
#include "engine/scene/audio_source.h"
#include "sdk/analytics.h"
#include "sdk/platform_side.h"

namespace {

using Layer = TEventLayer::LayerEnum;

const char* truth(bool flag) { return flag ? "True" : "False"; }

bool isGamePause = false;
float timeScale = 1;  // as it was before the pause

const auto kSoundPause = component<SoundPauseComponents>("SoundPauseComponents")
                             .field("CAudiosources", &SoundPauseComponents::CAudiosources);

const bool kAppStateKept = keep_initial_values(isGamePause, timeScale);

}  // namespace

void PubAppState::on_create() {
  GameEventMgr& bus = GameEventMgr::Instance();
  bus.Subscribe(TGlobalEvents::APP_ISBACKGROUND, {this, &PubAppState::OnGameInBackgroud}, Layer::KERNEL_EVT);
  bus.Subscribe(TGlobalEvents::APP_ISFOCUS, {this, &PubAppState::OnGameIsFocused}, Layer::KERNEL_EVT);
}

// The bus was given this object's address, so each subscription of on_create is taken back with
// the same event, method and layer. A subscription added there needs its counterpart here.
void PubAppState::on_destroy() {
  SingletonMono::on_destroy();
  GameEventMgr& bus = GameEventMgr::Instance();
  bus.Unsubscribe(TGlobalEvents::APP_ISBACKGROUND, {this, &PubAppState::OnGameInBackgroud}, Layer::KERNEL_EVT);
  bus.Unsubscribe(TGlobalEvents::APP_ISFOCUS, {this, &PubAppState::OnGameIsFocused}, Layer::KERNEL_EVT);
  OnGameInBackgroudEvents.clear();
  OnGameIsFocusedEvents.clear();
}

// Records the state and sends nothing; on_focus acts on it.
void PubAppState::on_pause(bool paused) {
  isPause = paused;
  log_info("[OnApplicationPause]isPause {} isFocus {}", truth(isPause), truth(isFocus));
}

// After on_pause(true), on_focus(false) sends APP_ISBACKGROUND, and on_focus(true) sends
// APP_ISFOCUS if the pause flag is still up. Once on_pause(false) has come, a change of focus is
// only logged, so the order of the two calls decides.
void PubAppState::on_focus(bool focused) {
  isFocus = focused;
  log_info("[OnApplicationFocus]isPause {} isFocus {}", truth(isPause), truth(isFocus));
  // Only while paused: focus gained means back in front, focus lost means gone behind.
  if (!isPause) return;
  GameEventMgr::Instance().Send(focused ? TGlobalEvents::APP_ISFOCUS : TGlobalEvents::APP_ISBACKGROUND,
                                Layer::KERNEL_EVT);
}

// A name stands once in a list. Binding it again swaps the action and keeps its place: after A, B
// and then A again, the new A still runs before B.
void PubAppState::bind(Actions& actions, Action action, const std::string& name) {
  const auto found = std::ranges::find(actions, name, &Actions::value_type::first);
  if (found != actions.end()) {
    found->second = std::move(action);
  } else {
    actions.emplace_back(name, std::move(action));
  }
}

void PubAppState::run(const Actions& actions) {
  // A copy, since an action may bind or unbind.
  for (const auto& [name, action] : Actions(actions)) {
    if (action) action();
  }
}

void PubAppState::BindEvent_OnGameInBackgroud(Action action, const std::string& eventName) {
  bind(OnGameInBackgroudEvents, std::move(action), eventName);
}

void PubAppState::BindEvent_OnGameIsFocused(Action action, const std::string& eventName) {
  bind(OnGameIsFocusedEvents, std::move(action), eventName);
}

// One name may stand in both lists, and both entries go.
void PubAppState::UnBindEvent(const std::string& eventName) {
  std::erase_if(OnGameInBackgroudEvents, [&](const auto& entry) { return entry.first == eventName; });
  std::erase_if(OnGameIsFocusedEvents, [&](const auto& entry) { return entry.first == eventName; });
}

void PubAppState::OnGameInBackgroud(int /*key*/, const EventParams& /*paramList*/) {
  log_info("[PubAppState]应用切入到了后台");
  run(OnGameInBackgroudEvents);
}

void PubAppState::OnGameIsFocused(int /*key*/, const EventParams& /*paramList*/) {
  log_info("[PubAppState]应用回到了前台");
  run(OnGameIsFocusedEvents);
}

namespace VelkornSystem {

void InitAllSystem() { VelkornTrackerMgr::Instance().Init(); }

// With a time scale of 2, a pause saves 2 and sets 0, and the resume puts 2 back. The flag changes
// ahead of the event in both directions, so a listener that asks IsGamePause gets the new state.
void SetGamePauseActive(bool pause) {
  if (pause) {
    isGamePause = true;
    // The listeners still run in game time.
    GameEventMgr::Instance().Send(TGlobalEvents::PAUSE_GAME, Layer::AUDIO_EVT);
    timeScale = time_scale();
    set_time_scale(0);
  } else {
    isGamePause = false;
    // Restored before LIVE_GAME goes out, so its listeners run in moving time, as those of
    // PAUSE_GAME do.
    set_time_scale(timeScale);
    GameEventMgr::Instance().Send(TGlobalEvents::LIVE_GAME, Layer::AUDIO_EVT);
  }
}

bool IsGamePause() { return isGamePause; }

}  // namespace VelkornSystem

void SoundPauseComponents::RegisterEvents() {
  GameEventMgr& bus = GameEventMgr::Instance();
  bus.Subscribe(TGlobalEvents::PAUSE_GAME, {this, &SoundPauseComponents::SEND_GAME_PAUSE}, Layer::AUDIO_EVT);
  bus.Subscribe(TGlobalEvents::LIVE_GAME, {this, &SoundPauseComponents::SEND_GAME_LIVE}, Layer::AUDIO_EVT);
}

// Has to mirror RegisterEvents pair by pair, because the bus was given this object's address
// there.
void SoundPauseComponents::UnRegisterEvents() {
  GameEventMgr& bus = GameEventMgr::Instance();
  bus.Unsubscribe(TGlobalEvents::PAUSE_GAME, {this, &SoundPauseComponents::SEND_GAME_PAUSE}, Layer::AUDIO_EVT);
  bus.Unsubscribe(TGlobalEvents::LIVE_GAME, {this, &SoundPauseComponents::SEND_GAME_LIVE}, Layer::AUDIO_EVT);
}

void SoundPauseComponents::SEND_GAME_PAUSE(int /*key*/, const EventParams& /*paramList*/) {
  log_warning("SoundPauseEvents::SEND_GAME_PAUSE");
  PauseSound();
}

void SoundPauseComponents::SEND_GAME_LIVE(int /*key*/, const EventParams& /*paramList*/) {
  log_warning("SoundPauseEvents::SEND_GAME_LIVE");
  RevertSound();
}

// CAudiosources holds node paths parted by white space: "A/Music B/Wind" names two nodes, so a
// path cannot contain a blank. The nodes are looked up anew at each call; a path without a node,
// or a node without an AudioSource, is passed over.
void SoundPauseComponents::set_pitch(float pitch) const {
  std::istringstream paths(CAudiosources);
  for (std::string path; paths >> path;) {
    if (const NodeRef source = try_find_node(path)) {
      if (auto* audio = source->try_get<AudioSource>()) audio->set_pitch(pitch);
    }
  }
}
