// The application's focus and pause as the SDK sees them, and the SDK's own pause of the whole game.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/event_bus.h"
#include "sdk/singleton.h"

// Turns the engine's pause and focus callbacks into bus events, and runs the actions bound to them by name.
class PubAppState : public SingletonMono<PubAppState> {
 public:
  static constexpr const char* kClassName = "PubAppState";
  using Action = std::function<void()>;

  void Initialize() {}
  void BindEvent_OnGameInBackgroud(Action action, const std::string& eventName);
  void BindEvent_OnGameIsFocused(Action action, const std::string& eventName);
  void UnBindEvent(const std::string& eventName);

  void OnGameInBackgroud(int key, const EventParams& paramList);
  void OnGameIsFocused(int key, const EventParams& paramList);

  void on_create() override;
  void on_destroy() override;
  void on_pause(bool paused) override;
  void on_focus(bool focused) override;

 private:
  using Actions = std::vector<std::pair<std::string, Action>>;  // in the order they were first bound
  static void bind(Actions& actions, Action action, const std::string& name);
  static void run(const Actions& actions);

  bool isPause = false;
  bool isFocus = false;
  Actions OnGameInBackgroudEvents;
  Actions OnGameIsFocusedEvents;
};

namespace VelkornSystem {

void InitAllSystem();
// Stops game time, as the ad side asks while an ad covers the game, and gives it back.
void SetGamePauseActive(bool pause);
bool IsGamePause();

}  // namespace VelkornSystem

// Silences its audio sources while the SDK pauses the game.
class SoundPauseComponents : public Component, public IGameEventReceiver {
 public:
  std::string CAudiosources;  // node paths, separated by blanks

  void RegisterEvents() override;
  void UnRegisterEvents() override;
  void SEND_GAME_PAUSE(int key, const EventParams& paramList);
  void SEND_GAME_LIVE(int key, const EventParams& paramList);
  void PauseSound() const { set_pitch(0); }
  void RevertSound() const { set_pitch(1); }

  void on_create() override { RegisterEvents(); }
  void on_destroy() override { UnRegisterEvents(); }

 private:
  void set_pitch(float pitch) const;
};
