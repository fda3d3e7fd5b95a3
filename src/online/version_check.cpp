#include "online/version_check.h"

#include "core/player_identity.h"
#include "core/run_state.h"
#include "core/save_families.h"
#include "engine/base/text.h"
#include "engine/platform/http.h"
#include "engine/scene.h"
#include "online/ranking.h"
#include "ui/messages.h"

namespace {

constexpr const char* kClearedBlock = "v0.0";

// The button of the window that says this version is blocked: nothing is saved after it, and the game ends.
struct kinshiScript : Component {
  void KINSHIOK() {
    GSD::END_FLG = true;
    start(KINSHIIE());
  }

  Routine KINSHIIE() {
    co_await seconds(1);
    request_quit();
  }
};

const auto kRegistered = component<kinshiScript>("kinshiScript").handler("KINSHIOK", &kinshiScript::KINSHIOK);

void store_block(const std::string& marker) {
  PLAYER_C::KORB = marker;
  PLAYER_C::PL_KORB_SAVE();
}

}  // namespace

VersionVerdict read_version_reply(std::string_view reply, std::string_view version) {
  if (!contains(reply, "var")) return {};
  const std::vector<std::string> parts = split(reply, ';');
  if (parts.size() < 3) return {};
  return {.counts = true,
          .blocked = contains(parts[2], version),
          .clears_block = contains(reply, "XX9XX"),
          .special_tab = contains(reply, "GET06")};
}

Routine RankScript::VerGetIE(bool only_block) {
  const HttpReply reply = co_await http_get(GSD::VGURL());
  const VersionVerdict verdict = read_version_reply(reply.body, GSD::NOW_VER());
  if (!verdict.counts) co_return;
  if (verdict.blocked) {
    ContinueObject::KINSHI_W();
    store_block(GSD::NOW_VER());
  }
  if (only_block) co_return;
  if (verdict.clears_block) store_block(kClearedBlock);
  GSD::SHOPTOKUSYU = verdict.special_tab ? 1 : 0;
}

Routine RankScript::RCHECKSIE() { co_await VerGetIE(true); }

// The title goes away before a slow reply comes, so the check runs on the central object.
void start_version_check() { RankScript::central().start(RankScript::VerGetIE(false)); }
