/*
 * Fills one window with either the hero's worn pieces or a ranked player's, and a second window
 * with the details of a tapped piece. Both sets go through show_set, which rewrites all six rows.
 * EQALL_FLG records which set is on show, and a tap uses it to choose where the piece comes from.
 * bind_equipped_set_window must run before the rows or detail lines are filled, as it looks up
 * their nodes.
 */
#include "equipment/equipped_set_window.h"

#include <fmt/format.h>

#include "character/bonus_rules.h"
#include "engine/base/initial_values.h"
#include "engine/base/text.h"
#include "engine/scene.h"
#include "equipment/equipment_labels.h"
#include "equipment/equipment_rules.h"
#include "equipment/equipped_set.h"
#include "equipment/forge_state.h"
#include "equipment/stat_labels.h"
#include "items/item_icons.h"
#include "items/item_table.h"
#include "items/item_view.h"
#include "ui/window_manager.h"

using namespace GSD;

namespace {

constexpr int kWithoutHint = 10;  // the EVENT_FLG of the button that opens the window without its hint

using GSD::EQDETAILWND;
// The last ranked set that was parsed, kept so that a tap on a row can find its piece.
EquippedSet ranked_set;

// Of a rank outside Common to Epic, a view leaves the name's colour and shadow and the rank's pictures as they were.
bool is_known_rank(int rank) { return rank >= EQRANK::kCommon && rank <= EQRANK::kEpic; }

std::string effect_text(RolledEffect effect) {
  return OPBOOLCHECK(effect.option) ? RET_OPSTR(effect.option, effect.value) : " - ";
}

// `blank` is what the lines of an empty slot read.
void show_row(int slot, const std::optional<EQUIP_INV_C>& piece, std::string_view blank) {
  // The slot number is part of the node names, so slot 2 uses "EQ_DETAILBTN2", "EQN2" and
  // "EQN2OP1" to "EQN2OP3".
  const NodeRef row = EQUIPALLWND->child(fmt::format("EQALL/EQ_DETAILBTN{}", slot));
  const NodeRef name = row->child(fmt::format("EQN{}", slot));
  const NodeRef frame = row->child("Frame"), icon = EQALL_RL_IMGLIST[slot];
  // Cleared first, so a slot that is empty or has an unknown rank does not keep the icon of the
  // set shown before.
  clear_framed_icon(frame, icon);
  if (piece && is_known_rank(piece->EQRANK)) show_framed_icon(frame, icon, piece->ID, piece->EQRANK);
  row->child("Outline")->show(!piece);
  // Only the hero's own set passes an empty `blank`; an empty slot of a ranked player reads "-"
  // and has no "Vacant" mark.
  row->child("Vacant")->show(!piece && blank.empty());
  // The string from display_name lives only until this statement ends, so the view made from it
  // must not be stored in a variable.
  name->set_text(piece ? display_name(*piece) : blank);
  // An empty slot takes the Common style, so its text does not keep the colour of an earlier
  // piece.
  if (!piece || is_known_rank(piece->EQRANK)) style_name(name, piece ? piece->EQRANK : EQRANK::kCommon);
  for (int i = 0; i < EQUIP_INV_C::kEffectSlots; ++i) {
    // An empty slot hands on option 0, whatever piece the row showed before.
    const RolledEffect effect = piece ? piece->effect(i) : RolledEffect();
    const std::string line = fmt::format("Effect {}: {}", i + 1, effect_text(effect));
    show_effect(row->child(fmt::format("EQN{}OP{}", slot, i + 1)), piece ? line : blank, effect.option);
  }
}

void show_set(const EquippedSet& set, std::string_view blank) {
  for (int slot = 0; slot < eq_slot::kCount; ++slot) show_row(slot, set[slot], blank);
}

std::string showcase_stat_line(const EQUIP_INV_C& piece, const ITEM_C& item) {
  // By EQ_SLOT.
  constexpr const char* kFormats[eq_slot::kCount] = {"Attack+{0}",   "Defense+{0}", "Defense+{0}",
                                                     "Accuracy+{0}", "Dodge+{0}",   "Chase+{0}％"};
  const bool accessory = item.ITEM_EQ_ELEM == eq_slot::kAccessory;
  const int base = showcase_main_stat(piece);
  const std::string stat = replace_all(kFormats[item.ITEM_EQ_ELEM], "{0}", std::to_string(base));
  // A base of -5 first reads "Attack+-5" and then "Attack-5"; the plus of the reborn label goes
  // too.
  return without_plus_if(base < 0, stat + REV(item.ITEM_STRONG_ADD, piece.RECNT, accessory));
}

std::string showcase_fixed_effect(const EQUIP_INV_C& piece, const ITEM_C& item) {
  if (!OPBOOLCHECK(item.ITEM_UQ_OPNO)) return "Fixed Effects: None";
  // ITEM_UQ_VALUE is the value in force at awakening 0 only, hence the second condition.
  return without_plus_if(item.ITEM_UQ_VALUE < 0 && piece.AWAKE == 0,
                         "Fixed Effects:" + effect_text(fixed_effect(piece)));
}

PieceDetails details_of(const EQUIP_INV_C& piece) {
  const ITEM_C& item = ITEMDIC.at(piece.ID);
  PieceDetails details{showcase_stat_line(piece, item), showcase_fixed_effect(piece, item), {}, ""};
  for (int i = 0; i < EQUIP_INV_C::kEffectSlots; ++i) {
    const RolledEffect effect = piece.effect(i);
    details.effects[i] = fmt::format("Effect{}:{}", i + 1, OPBOOLCHECK(effect.option) ? effect_text(effect) : " None");
  }
  // For other slots `speed` stays empty, and nothing follows the description.
  if (item.ITEM_EQ_ELEM == eq_slot::kWeapon)
    details.speed = fmt::format("[Basic Speed: {}]", attack_interval_text(piece));
  return details;
}

struct EQDetailBtnScript : Component {
  int ELEMS = eq_slot::kWeapon;  // the row's EQ_SLOT

  void EQTAP() const {
    // The hero's set is read from the bags at each tap, while a ranked one comes from the stored
    // parse. The piece is copied out, since the chosen set is a temporary that ends with this
    // line.
    const std::optional<EQUIP_INV_C> piece = (EQALL_FLG == 1 ? ranked_set : equipped_set(E_INV_LIST_LIST_GL)).at(ELEMS);
    if (piece) show_piece_details(*piece, details_of(*piece));
  }

  void EQWNDCLOSE() const { EQDETAILWND->set_active(false); }
};

void show_hint(bool shown) { EQUIPALLWND->child("EQDETAILTEXT_LABEL")->show(shown); }

void fill_own_set() {
  // Without this reset, taps would open pieces of the ranked player seen before.
  EQALL_FLG = 0;
  show_hint(WINDOW_FLG_GL != kWithoutHint);
  SET_INVENTRY_SCRIPT::EQ_ALL_SETS();
}

void on_close() {
  WINDOW_FLG_GL = forge_mode::kInventory;
  EQUIP_PLPRATE->set_active(false);
}

// Two window names share one node: this one fills the rows itself, while the ranked one only turns
// on the name plate and leaves the rows to show_ranked_set.
const bool kOwnSet =
    scene_window({.name = "EQUIPALLWND", .node = &EQUIPALLWND, .fill = fill_own_set, .closing = on_close});
const bool kRankedSet = scene_window(
    {.name = "EQUIPALLWND_RANK", .fill = [] { EQUIP_PLPRATE->set_active(true); }, .node_name = "EQUIPALLWND"});
const bool kDetails = scene_window({.name = "EQDETAILWND", .node = &EQDETAILWND});
const auto kRow = component<EQDetailBtnScript>("EQDetailBtnScript")
                      .field("ELEMS", &EQDetailBtnScript::ELEMS)
                      .handler("EQTAP", &EQDetailBtnScript::EQTAP)
                      .handler("EQWNDCLOSE", &EQDetailBtnScript::EQWNDCLOSE);

const bool kEquippedSetWindowKept = keep_initial_values(ranked_set);

}  // namespace

void SET_INVENTRY_SCRIPT::EQ_ALL_SETS() { show_set(equipped_set(E_INV_LIST_LIST_GL), ""); }

// A text of fewer than six records leaves the slots after them empty ("-"): they would otherwise go on showing the
// pieces of the set shown before, as if they were this player's.
void SET_INVENTRY_SCRIPT::EQ_ALL_SET_RANK(std::string_view rankstring) {
  ranked_set = parse_equipped_set(rankstring);
  show_set(ranked_set, "-");
}

void show_ranked_set(std::string_view player_name, std::string_view rankstring) {
  // The flag, hint, name and rows are all set here, because the fill of the ranked window does
  // none of that.
  EQALL_FLG = 1;
  open_window("EQUIPALLWND_RANK");
  show_hint(true);
  EQUIP_PLPRATE->child("PLAYERPRATE2/PLAYERNAMES_RANK")->set_text(player_name);
  SET_INVENTRY_SCRIPT::EQ_ALL_SET_RANK(rankstring);
}

// Removes every plus in the line, not just the one before the number.
std::string without_plus_if(bool negative, const std::string& line) {
  return negative ? replace_all(line, "+", "") : line;
}

void show_piece_details(const EQUIP_INV_C& piece, const PieceDetails& details) {
  const ITEM_C& item = ITEMDIC.at(piece.ID);
  const auto part = [](std::string_view name) { return EQDETAILWND->find(name); };
  EQDETAILWND->set_active(true);
  if (is_known_rank(piece.EQRANK)) {
    show_framed_icon(part("eg_elemimg"), part("eg_img"), piece.ID, piece.EQRANK);
    style_name(eg_ItemText[0], piece.EQRANK);
  } else {
    // The picture is still replaced, so it matches the name and lines written below.
    part("eg_img")->set_sprite(item_icon(piece.ID));
  }
  show_stars(part("EQD_GoldStarOBJ"), item.ITEM_RARE);
  eg_ItemText[0]->set_text(display_name(piece));
  eg_ItemText[1]->set_text(details.stat);
  eg_ItemText[2]->set_text(details.fixed_effect);
  for (int i = 0; i < EQUIP_INV_C::kEffectSlots; ++i) {
    show_effect(eg_ItemText[3 + i], details.effects[i], piece.effect(i).option);
  }
  eg_ItemText[6]->set_text(item.ITEM_DETAIL + details.speed);
}

void bind_equipped_set_window() {
  // The order fixes the indexes that show_piece_details writes to, so a new line in the middle
  // would shift the others.
  constexpr const char* kLines[] = {"eg_itemname", "eg_basev", "eg_opori", "eg_op1", "eg_op2", "eg_op3", "eg_details"};
  for (int i = 0; const char* line : kLines) eg_ItemText[i++] = EQDETAILWND->find(line);
  for (int slot = 0; slot < eq_slot::kCount; ++slot) {
    // The slot appears twice in the path: slot 3 is "EQ_DETAILBTN3/EQRL_N3".
    EQALL_RL_IMGLIST[slot] = EQUIPALLWND->find(fmt::format("EQ_DETAILBTN{0}/EQRL_N{0}", slot));
  }
  EQUIP_PLPRATE = EQUIPALLWND->child("PLAYERPRATE");
  EQUIP_PLPRATE->set_active(false);
}
