// The Version button of the Settings: this build's version, and what the server says of the latest one.
#include "core/player_wallet.h"
#include "engine/base/text.h"
#include "engine/platform/http.h"
#include "online/game_server.h"
#include "online/ranking.h"
#include "ui/messages.h"

namespace {

constexpr size_t kLongestVersionText = 2000;

struct VerCheckBtnScript : Component {
  void checks() { start(VerGetIE()); }

  // The request runs on the central object, not on this button, so the short wait here neither
  // delays the reply nor depends on it.
  Routine VerGetIE() {
    RankScript::vStrFunc("\n\nCurrent version: " + GSD::NOW_VER() + "\n");
    co_await seconds(0.1f);
  }

  // The handlers of a code entry that this game does without.
  static bool GOLD_CHECK() { return PLAYER_C::PL_GOLD >= 0; }
  void PUT_CODE_CONFIRM() { (void)GOLD_CHECK(); }
  void CCODE_INFO_OPEN() {}
  void CLEAR_CODE_WND() {}
  void PUT_CODE_FUNC() {}
};

const auto kRegistered = component<VerCheckBtnScript>("VerCheckBtnScript")
                             .handler("checks", &VerCheckBtnScript::checks)
                             .handler("PUT_CODE_CONFIRM", &VerCheckBtnScript::PUT_CODE_CONFIRM)
                             .handler("CCODE_INFO_OPEN", &VerCheckBtnScript::CCODE_INFO_OPEN)
                             .handler("CLEAR_CODE_WND", &VerCheckBtnScript::CLEAR_CODE_WND)
                             .handler("PUT_CODE_FUNC", &VerCheckBtnScript::PUT_CODE_FUNC);

}  // namespace

void RankScript::vStrFunc(std::string vers) { central().start(central().vStrFuncIE(std::move(vers))); }

// Runs once for each request and suspends until the reply comes. The text is taken by value
// because a reference could outlive the caller's string during that wait.
Routine RankScript::vStrFuncIE(std::string vers) {
  const HttpReply reply = co_await http_get(GSD::VSTRURL());
  // Only a reply that holds "Ver" counts. An empty body or an unrelated page gives "Connection
  // error." instead, still below the version text that was passed in, so the player sees this
  // build's version either way.
  const bool counts = contains(reply.body, "Ver");
  ContinueObject::UPInfoWND(vers + (counts ? others_text(reply.body, kLongestVersionText) : "Connection error."), 1);
}
