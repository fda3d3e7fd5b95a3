/*
 * Shows the two shared text windows, either from buttons in the scene or through show_big_text and
 * show_small_text. All of these work on the handles in GSD, which scene_window registers here and
 * bind_scene_windows fills, so nothing may be shown before that binding.
 */
#include "ui/text_windows.h"

#include <fmt/format.h>

#include "engine/scene.h"
#include "ui/feedback.h"
#include "ui/window_manager.h"

namespace {

void pop_up(NodeRef window) {
  // Activated first, so that the bounce starts on a window that is already active.
  window->set_active(true);
  ContinueObject::OBJBND(window);
}

struct TipsOBJScript : Component {
  int TipsNO = 1;  // 1 to 6

  // TipsNO 3 asks for the child "TipsText_3".
  void TipsClick() { show_big_text(fmt::format("TipsText_{}", TipsNO)); }
};

struct SmallWindowScript : Component {
  std::string detail;

  void WindowShow() { show_small_text(detail); }
  void WindowClose() { GSD::SmallWND->set_active(false); }
};

const bool kBigWindow = scene_window({.name = "BigWND", .node = &GSD::BigWND_GL});
const bool kSmallWindow = scene_window({.name = "SmallWND", .node = &GSD::SmallWND});
const bool kShow = handler("BigWindowTextScript::WindowShow", [] { pop_up(GSD::BigWND_GL); });
const bool kClose = handler("BigWindowTextScript::WindowClose", [] { GSD::BigWND_GL->set_active(false); });
const auto kTip = component<TipsOBJScript>("TipsOBJScript")
                      .field("TipsNO", &TipsOBJScript::TipsNO)
                      .handler("TipsClick", &TipsOBJScript::TipsClick);
const auto kSmall = component<SmallWindowScript>("SmallWindowScript")
                        .field("detail", &SmallWindowScript::detail)
                        .handler("WindowShow", &SmallWindowScript::WindowShow)
                        .handler("WindowClose", &SmallWindowScript::WindowClose);

}  // namespace

void show_big_text(std::string_view name) {
  for (const NodeRef child : GSD::BigWND_GL->children()) {
    // Only the texts are hidden, so the window's other children stay as they are. The wanted text
    // is hidden too, which is why it is shown after the loop.
    if (child->name().starts_with("TipsText_") || child->name().starts_with("RenseiText_")) child->hide();
  }
  GSD::BigWND_GL->child(name)->show();
  pop_up(GSD::BigWND_GL);
}

void show_small_text(std::string_view detail) {
  GSD::SmallWND->child("SmallWindowDetail")->set_text(detail);
  pop_up(GSD::SmallWND);
}
