#include "ui/screen.h"

#include "core/player_hero.h"
#include "core/player_identity.h"
#include "core/player_wallet.h"
#include "engine/base/number_format.h"
#include "engine/scene.h"
#include "engine/ui/widgets.h"

void bind_screen() {
  using namespace GSD;
  COGL = find_node("ContinueOBJ");
  CANVAS_GL = find_node("MAIN_CANVAS");
  CAM_GL = find_node("Main Camera");
  CAM_V2 = CAM_GL->world_position();
  DGroupGL = find_node("DAMAGEPANEL");
  EGroupGL = find_node("EFFECTPANEL");
  TIPSOBJECT = find_node("TIPSOBJECT");
  OBIKITEN = find_node("OBIKITEN");
  LVTEXTGL = find_node("PlayerName");
  GOLDTEXTGL = find_node("GoldValue");
  REMAIN_PERCENT = find_node("REMAIN_PERCENT");
  REMAIN_VALUE = find_node("REMAIN_VALUE");
  HP_VALUE = find_node("HP_VALUE");
  TP_VALUE = find_node("TP_VALUE");
  EXP_TR = find_node("EXPVAR");
  HP_TR = find_node("HPVAR");
  TP_TR = find_node("TPVAR");
  STAGEBTN_GL = find_node("STAGEBTN");
}

void dismiss_finger() {
  if (GSD::yubiGL == 0) find_node("YubiBTN")->destroy();
  GSD::yubiGL = 1;
}

void GSD::GuardON() { find_node("AllGuardWindow")->show(); }

void GSD::GuardOFF() { find_node("AllGuardWindow")->hide(); }

void GSD::LvLabelSet() {
  LVTEXTGL->set_text(fmt::format("{}\u3000 < Lv.{} >", PLAYER_C::PL_NAME, PLAYER_C::PL_LV));
  GOLDTEXTGL->set_text(grouped(PLAYER_C::PL_GOLD));
  if (PLAYER_C::PL_GOLD > 0) GOLDTEXTGL->set_color(ColorGet(kSolventGoldColor));
}

void GSD::MenuGoldSet() {
  const std::string gold = grouped(PLAYER_C::PL_GOLD);
  if (const NodeRef in_window = try_find_node("ItemWNDGoldValue")) {
    in_window->set_text(gold);
    if (PLAYER_C::PL_GOLD > 0) in_window->get<Label>().set_outline(ColorGet(kSolventGoldColor));
  }
  GOLDTEXTGL->set_text(gold);
}

void GSD::FIELD_WAKU_OFF() { find_node("FIELD_WAKU_01")->hide(); }

Color GSD::ColorGet(std::string_view s16_c) { return Color::parse(s16_c).value_or(Color{0, 0, 0, 0}); }
