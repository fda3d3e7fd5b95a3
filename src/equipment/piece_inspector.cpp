/*
 * Fills the nodes of a smithy's window with the texts and icons of one piece, or blanks them when
 * there is none. show() and clear() are counterparts that touch the same lines, and both end in
 * show_hint(), which swaps the hint and the speed line. Which nodes exist and how they read comes
 * from string members bound to the markup. The free functions word and write effect slots, and
 * windows without their own inspector lines for effects use them directly.
 */
#include "equipment/piece_inspector.h"

#include <fmt/format.h>

#include "character/bonus_rules.h"
#include "engine/scene.h"
#include "equipment/equipment_labels.h"
#include "equipment/equipment_rules.h"
#include "equipment/stat_labels.h"
#include "items/item_table.h"
#include "items/item_view.h"

namespace {

// The form names are written with a hyphen here and with an underscore in the class.
const auto kRegistered = component<PieceInspector>("PieceInspector")
                             .field("icon", &PieceInspector::icon)
                             .field("frame", &PieceInspector::frame)
                             .field("title", &PieceInspector::title)
                             .field("stars", &PieceInspector::stars)
                             .field("stat", &PieceInspector::stat)
                             .field("speed", &PieceInspector::speed)
                             .field("fixed", &PieceInspector::fixed)
                             .field("detail", &PieceInspector::detail)
                             .field("lock", &PieceInspector::lock)
                             .field("effects", &PieceInspector::effects)
                             .field("title-form", &PieceInspector::title_form)
                             .field("fixed-form", &PieceInspector::fixed_form)
                             .field("effect-form", &PieceInspector::effect_form)
                             .field("blank", &PieceInspector::blank);

}  // namespace

// The icon, frame and title are looked up whatever their names hold, while the other lines are
// skipped when their name is empty. A line added here needs its counterpart in clear(), or it
// would keep the text of the last piece.
void PieceInspector::show(const EQUIP_INV_C& piece) {
  const ITEM_C& row = GSD::ITEMDIC.at(piece.ID);
  const auto [option, value] = fixed_effect(piece);
  show_framed_icon(node().find(frame), node().find(icon), piece.ID, piece.EQRANK);
  // The form is known only at run time, so fmt can't check it while compiling, and a malformed one
  // throws when the piece is shown. A form may leave out an argument.
  write(title, fmt::format(fmt::runtime(title_form), display_name(piece), GSD::RARESTRGET(shown_rank(piece.EQRANK))));
  style_name(node().find(title), piece.EQRANK);
  write(stat, main_stat_line(piece));
  write(speed, attack_interval_text(piece));
  write(fixed, fmt::format(fmt::runtime(fixed_form), GSD::RET_OPSTR(option, value, 1)));
  write(detail, row.ITEM_DETAIL);
  if (!effects.empty()) show_effects(node(), effects, effect_form, piece);
  if (!stars.empty()) show_stars(node().find(stars), row.ITEM_RARE);
  if (!lock.empty()) node().find(lock)->show(piece.LOCKFLG);
  show_hint(false);
}

void PieceInspector::clear() {
  clear_framed_icon(node().find(frame), node().find(icon));
  write(title, blank);
  style_name(node().find(title), EQRANK::kCommon);
  for (const std::string* line : {&stat, &speed, &fixed, &detail}) write(*line, "");
  // The test for an empty prefix sits in the loop condition, so a window without effect lines
  // makes no pass at all.
  for (int number = 1; !effects.empty() && number <= EQUIP_INV_C::kEffectSlots; ++number) {
    write(effects + std::to_string(number), "");
  }
  if (!stars.empty()) show_stars(node().find(stars), 0);
  if (!lock.empty()) node().find(lock)->hide();
  show_hint(true);
}

void PieceInspector::show_hint(bool shown) {
  if (const NodeRef hint = node().try_child("Hint")) hint->show(shown);
  // Hides the parent of the speed text, so whatever else shares that parent disappears with it.
  if (!speed.empty()) node().find(speed)->parent()->show(!shown);
}

// An empty name means that the window has no such line, and the text is dropped.
void PieceInspector::write(const std::string& name, std::string_view text) {
  if (!name.empty()) node().find(name)->set_text(text);
}

PieceInspector& inspector(std::string_view path) { return find_node(path)->get<PieceInspector>(); }

// Slots count from 0 in code and from 1 on screen: with "Effect {0}: {1}", index 2 reads "Effect
// 3: " and then the effect.
std::string worded_effect(std::string_view form, const EQUIP_INV_C& piece, int index) {
  const auto [option, value] = piece.effect(index);
  return fmt::format(fmt::runtime(form), index + 1, GSD::RET_OPSTR(option, value));
}

void show_effects(NodeRef holder, std::string_view prefix, std::string_view form, const EQUIP_INV_C& piece) {
  for (int index = 0; index < EQUIP_INV_C::kEffectSlots; ++index) {
    // Prefix "MR_OP" and index 0 give the label MR_OP1, which has to exist below `holder`, as do
    // the other two.
    show_effect(holder->find(fmt::format("{}{}", prefix, index + 1)), worded_effect(form, piece, index),
                piece.effect(index).option);
  }
}
