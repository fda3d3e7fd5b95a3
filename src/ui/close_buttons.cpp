// Buttons that do nothing but close the window that holds them.
#include "engine/scene.h"

namespace {

// Destroys the parent of its own node, so it must sit on a direct child of the window.
struct ParentCloser : Component {
  void close() { node().parent()->destroy(); }
};

// Sits on the window itself and only hides it, so the node remains.
struct WindowCloseBTNScript : Component {
  void WClose() { node().hide(); }
};

// One type serves four component names, each with its own handler name.
const auto kOk = component<ParentCloser>("WindowOKScript").handler("OKWND", &ParentCloser::close);
const auto kMessage = component<ParentCloser>("ETCWindowsScript").handler("OKFUnc", &ParentCloser::close);
const auto kInfo = component<ParentCloser>("IwindowCloseScript").handler("CLOSEWND", &ParentCloser::close);
const auto kTips = component<ParentCloser>("TipsWindowScript").handler("WINDOW_CLOSE", &ParentCloser::close);
const auto kHider =
    component<WindowCloseBTNScript>("WindowCloseBTNScript").handler("WClose", &WindowCloseBTNScript::WClose);

}  // namespace
