#include "sdk/app_state.h"

#include <algorithm>
#include <sstream>

#include "engine/base/log.h"
#include "engine/platform/crypto.h"
#include "engine/platform/encoding.h"
#include "engine/platform/preferences.h"
#include "engine/scene/audio_source.h"
#include "sdk/analytics.h"
#include "sdk/platform_side.h"

namespace {

using Layer = TEventLayer::LayerEnum;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

const char* truth(bool flag) { return flag ? "True" : "False"; }

std::string_view trim_byte_order_marks(std::string_view text) {
  while (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  while (text.ends_with(kByteOrderMark)) text.remove_suffix(kByteOrderMark.size());
  return text;
}

bool isGamePause = false;
float timeScale = 1;  // as it was before the pause

const auto kSoundPause = component<SoundPauseComponents>("SoundPauseComponents")
                             .field("CAudiosources", &SoundPauseComponents::CAudiosources);

}  // namespace

void PubAppState::on_create() {
  GameEventMgr& bus = GameEventMgr::Instance();
  bus.Subscribe(TGlobalEvents::APP_ISBACKGROUND, {this, &PubAppState::OnGameInBackgroud}, Layer::KERNEL_EVT);
  bus.Subscribe(TGlobalEvents::APP_ISFOCUS, {this, &PubAppState::OnGameIsFocused}, Layer::KERNEL_EVT);
}

void PubAppState::on_destroy() {
  SingletonMono::on_destroy();
  GameEventMgr& bus = GameEventMgr::Instance();
  bus.Unsubscribe(TGlobalEvents::APP_ISBACKGROUND, {this, &PubAppState::OnGameInBackgroud}, Layer::KERNEL_EVT);
  bus.Unsubscribe(TGlobalEvents::APP_ISFOCUS, {this, &PubAppState::OnGameIsFocused}, Layer::KERNEL_EVT);
  OnGameInBackgroudEvents.clear();
  OnGameIsFocusedEvents.clear();
}

void PubAppState::on_pause(bool paused) {
  isPause = paused;
  log_info("[OnApplicationPause]isPause {} isFocus {}", truth(isPause), truth(isFocus));
}

void PubAppState::on_focus(bool focused) {
  isFocus = focused;
  log_info("[OnApplicationFocus]isPause {} isFocus {}", truth(isPause), truth(isFocus));
  // Only while paused: focus gained means back in front, focus lost means gone behind.
  if (!isPause) return;
  GameEventMgr::Instance().Send(focused ? TGlobalEvents::APP_ISFOCUS : TGlobalEvents::APP_ISBACKGROUND,
                                Layer::KERNEL_EVT);
}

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

void SetGamePauseActive(bool pause) {
  if (pause) {
    isGamePause = true;
    // The listeners still run in game time.
    GameEventMgr::Instance().Send(TGlobalEvents::PAUSE_GAME, Layer::AUDIO_EVT);
    timeScale = time_scale();
    set_time_scale(0);
  } else {
    isGamePause = false;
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

void SoundPauseComponents::set_pitch(float pitch) const {
  std::istringstream paths(CAudiosources);
  for (std::string path; paths >> path;) {
    if (const NodeRef source = try_find_node(path)) {
      if (auto* audio = source->try_get<AudioSource>()) audio->set_pitch(pitch);
    }
  }
}

namespace FrameworkUtils {

std::string JsonSerialize(const nlohmann::json& inputClass, bool isIntend) {
  return inputClass.dump(isIntend ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<nlohmann::json> JsonDeserialize(std::string_view json) {
  nlohmann::json read = nlohmann::json::parse(trim_byte_order_marks(json));
  if (read.is_null()) return std::nullopt;
  return read;
}

std::string JsonSerializeWithBase64(const nlohmann::json& inputClass) {
  try {
    return base64_encode(JsonSerialize(inputClass, false));
  } catch (const std::exception&) {
    return "";
  }
}

std::optional<nlohmann::json> JsonDeserializeWithBase64(std::string_view b) {
  const std::optional<std::string> bytes = base64_decode(trim_byte_order_marks(b));
  if (!bytes) return std::nullopt;
  try {
    return JsonDeserialize(*bytes);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string GetRandomUserId() {
  constexpr const char* kKey = "player-uuid";
  const std::string kept = preferences().get(kKey);
  if (!kept.empty()) {
    log_info("{}", kept);
    return kept;
  }
  const char* prefix = on_iphone() ? "ios" : on_android() ? "android" : "player";
  std::string uuid = secure_random_bytes(16);
  // Version 4, variant 1, as any other random UUID.
  uuid[6] = static_cast<char>((uuid[6] & 0x0f) | 0x40);
  uuid[8] = static_cast<char>((uuid[8] & 0x3f) | 0x80);
  std::string id = prefix + hex_lower(uuid);
  preferences().set(kKey, id);
  preferences().save();
  return id;
}

}  // namespace FrameworkUtils
