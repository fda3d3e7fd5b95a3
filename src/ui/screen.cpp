#include "ui/screen.h"

#include <cmath>
#include <limits>

#include "core/player_hero.h"
#include "core/player_identity.h"
#include "core/player_wallet.h"
#include "engine/base/initial_values.h"
#include "engine/base/number_format.h"
#include "engine/gfx/font.h"
#include "engine/scene.h"
#include "engine/ui/widgets.h"
#include "ui/messages.h"

namespace {

// The HUD's top line. Name, level, coin and gold stand on one line at full size while they fit; a long name beside a
// huge fortune (eight ideographs and 25 digits) cannot, and then the gold goes under the name, both smaller.
struct LineLook {
  float text_size, coin_size;
};
constexpr LineLook kOneLine{26, 28}, kStacked{22, 22};
constexpr float kCoinGap = 6;   // between the coin and its sum
constexpr float kNameGap = 16;  // between the level and the coin

NodeRef gold_coin;
Rect top_line;  // the room of name and gold, in the top panel's units

Rect box_of(const Node& node) { return Rect::around(node.position(), node.size()); }

void place(NodeRef node, const Rect& box) {
  node->set_position(box.centre());
  node->set_size(box.size());
}

// As wide as the text is at this size on one line, as the layout measures a label of width "auto".
float one_line_width(const std::string& text, float size) {
  return std::ceil(wrap_text(text, size, std::numeric_limits<float>::max()).extent.x) + 2;
}

void arrange_top_line() {
  using namespace GSD;
  const Rect& room = top_line;
  const float gold_width = one_line_width(GOLDTEXTGL->text(), kOneLine.text_size);
  const float needed =
      one_line_width(LVTEXTGL->text(), kOneLine.text_size) + kNameGap + kOneLine.coin_size + kCoinGap + gold_width;
  const bool one_line = needed <= room.width();
  const LineLook& look = one_line ? kOneLine : kStacked;
  LVTEXTGL->get<Label>().set_size(look.text_size);
  GOLDTEXTGL->get<Label>().set_size(look.text_size);
  const Vec2 coin{look.coin_size, look.coin_size};
  if (one_line) {
    const float gold_left = room.right - gold_width;
    const float coin_left = gold_left - kCoinGap - look.coin_size;
    place(GOLDTEXTGL, {gold_left, room.bottom, room.right, room.top});
    place(gold_coin, Rect::around({coin_left + look.coin_size / 2, room.centre().y}, coin));
    place(LVTEXTGL, {room.left, room.bottom, coin_left - kNameGap, room.top});
    return;
  }
  const float middle = room.centre().y;
  place(LVTEXTGL, {room.left, middle, room.right, room.top});
  place(gold_coin, Rect::around({room.left + look.coin_size / 2, (room.bottom + middle) / 2}, coin));
  place(GOLDTEXTGL, {room.left + look.coin_size + kCoinGap, room.bottom, room.right, middle});
}

const bool kScreenKept = keep_initial_values(gold_coin, top_line);

}  // namespace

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
  gold_coin = find_node("GoldCoin");
  // The markup's row: the name at its left, as high as the row, and the gold at its right.
  const Rect name = box_of(*LVTEXTGL);
  top_line = {name.left, name.bottom, box_of(*GOLDTEXTGL).right, name.top};
  REMAIN_PERCENT = find_node("REMAIN_PERCENT");
  REMAIN_VALUE = find_node("REMAIN_VALUE");
  HP_VALUE = find_node("HP_VALUE");
  TP_VALUE = find_node("TP_VALUE");
  EXP_TR = find_node("EXPVAR");
  HP_TR = find_node("HPVAR");
  TP_TR = find_node("TPVAR");
  STAGEBTN_GL = find_node("STAGEBTN");
  bind_message_templates();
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
  arrange_top_line();
}

void GSD::MenuGoldSet() {
  const std::string gold = grouped(PLAYER_C::PL_GOLD);
  if (const NodeRef in_window = try_find_node("ItemWNDGoldValue")) {
    in_window->set_text(gold);
    if (PLAYER_C::PL_GOLD > 0) in_window->get<Label>().set_outline(ColorGet(kSolventGoldColor));
  }
  GOLDTEXTGL->set_text(gold);
  arrange_top_line();
}

void GSD::FIELD_WAKU_OFF() { find_node("FIELD_WAKU_01")->hide(); }

Color GSD::ColorGet(std::string_view s16_c) { return Color::parse(s16_c).value_or(Color{0, 0, 0, 0}); }
