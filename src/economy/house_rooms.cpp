// The buttons of the rooms and the Mecha on 3F. Each opens a window that fills itself.
#include "engine/scene.h"
#include "ui/messages.h"

namespace {

constexpr int kKinds = 2;
constexpr int kWindowsOfAKind = 2;
constexpr const char* kWindows[kKinds][kWindowsOfAKind] = {{"FOREIGNWND", "PETCHANGESWND"},
                                                           {"MATCHANGEWND", "FLUITSWND"}};

struct RenoScript : Component {
  int RENO_ELEM = 0;      // 0 a room, 1 a Mecha
  int RENO_EVENT_NO = 0;  // which of the two

  void WND_OPEN() {
    if (RENO_ELEM < 0 || RENO_ELEM >= kKinds || RENO_EVENT_NO < 0 || RENO_EVENT_NO >= kWindowsOfAKind) return;
    open_with_flourish(kWindows[RENO_ELEM][RENO_EVENT_NO]);
  }
};

const auto kRegistered = component<RenoScript>("RenoScript")
                             .field("RENO_ELEM", &RenoScript::RENO_ELEM)
                             .field("RENO_EVENT_NO", &RenoScript::RENO_EVENT_NO)
                             .handler("WND_OPEN", &RenoScript::WND_OPEN);

}  // namespace
