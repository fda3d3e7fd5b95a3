// Opens and closes the windows that live in the scene. Each such window registers beside its own code:
//
//   const bool kWindow = scene_window({.name = "TRADEWND1", .node = &GSD::TRADEWND1, .fill = fill_exchange,
//                                      .help = help::kExchange});
//
// The start-up binds every registered window first and deactivates them all last, so that in between every name in
// them can be looked up.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/initial_values.h"
#include "engine/scene/component.h"
#include "ui/help_windows.h"

struct SceneWindow {
  const char* name;             // as buttons give it in their `window` field
  NodeRef* node = nullptr;      // where to keep its handle, if anything else needs it
  void (*prepare)() = nullptr;  // on opening, before it is activated
  void (*fill)() = nullptr;     // on opening, after it is activated
  void (*closing)() = nullptr;  // on closing, before it is deactivated
  int help = help::kNone;       // shown on the first visit
  bool bounces = true;
  bool stays_active = false;        // its own code shows and hides it by scale
  const char* node_name = nullptr;  // when that differs from `name`
};

bool scene_window(SceneWindow window);

void bind_scene_windows();
void hide_scene_windows();

// What the buttons do, for code that opens or closes a window itself.
void open_window(std::string_view name, int event_flag = 0, int rensei_flag = 0);
void close_window(std::string_view name);

// A button that opens or closes a scene window.
class WindowScript : public Component {
 public:
  std::string window;
  int EVENT_FLG = 0;   // becomes GSD::WINDOW_FLG_GL
  int RENSEI_FLG = 0;  // becomes GSD::RENSEI_FLG_GL

  void SlideLeft() { open_window(window, EVENT_FLG, RENSEI_FLG); }
  void SlideRight() { close_window(window); }
  // The Stages button, which does nothing until the game is ready.
  void StageClick();
};

namespace GSD {

inline NodeRef STORECHECK;  // the window that points to the store for new versions
inline const bool kStoreCheckKept = keep_initial_values(STORECHECK);

// Closes the enhancement, exchange, trade and compose windows.
void ALLWNDCLOSE();

}  // namespace GSD
