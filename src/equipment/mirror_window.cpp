// The mirror window: a Mirror Gem buys one try at copying an effect of a piece into another of its slots.
#include <fmt/format.h>

#include "character/bonus_rules.h"
#include "core/player_records.h"
#include "core/save_families.h"
#include "engine/base/initial_values.h"
#include "engine/base/saturate.h"
#include "equipment/forge_rules.h"
#include "equipment/forge_state.h"
#include "equipment/mirror_rolls.h"
#include "equipment/piece_inspector.h"
#include "equipment/piece_picker.h"
#include "items/inventory.h"
#include "ui/messages.h"
#include "ui/sounds.h"

namespace {

using ContinueObject::IWindowShow;

// Lies outside the effect slots 0 to 2, so OPS_ICONSET hides every mark while nothing is chosen.
constexpr int kNoSlot = -1;
constexpr char kGemCount[] = "mirrorITEM_VALUE/Text";
constexpr char kSourceSide[] = "MIRROR_INVGROUPS/MR_EQUIP1";
constexpr char kTargetSide[] = "MIRROR_INVGROUPS/MR_EQUIP2";
constexpr char kNoPiece[] = "No Equipment selected.";

using GSD::MIRROR_EQ_ELEM, GSD::MIRROR_SCROLLNO, GSD::MIRROR_OP1, GSD::MIRROR_OP2;
// The picker holds references to both globals. Listing a tab writes its slot to MIRROR_EQ_ELEM and
// sets MIRROR_SCROLLNO to kNoRow, and selecting a row writes its index there.
PiecePicker picker({"MIRROREQPANEL", "MR_EQ", "MIRROR_ITEM", "MIRROR_ITEM"}, MIRROR_EQ_ELEM, MIRROR_SCROLLNO);

// Tabs, effect buttons and rows share this one type, and each handler reads just the fields that
// its kind of node uses. SCROLLNO is not registered below, because picker.list() fills it in for
// each new row.
struct MirrorScript : Component {
  int TABNO = 0;     // a tab's slot
  int EQNO = 0;      // an effect button's side: 0 is the source
  int OP_ELEM = 0;   // and its effect slot
  int SCROLLNO = 0;  // a row's piece
};

// The rimes owned go into the chance, but a try doesn't use them up: MIRROR_FUNC deletes one gem
// and nothing else.
int rimes() { return GSD::OTHERITEM_COUNT_CHECK(item::kMirrorRime); }

// Gives the first reason against a copy, or null if it can go ahead. It is asked before the
// confirmation and again before the copy, since gems, choices and piece may change in between.
// After a null, both slots are chosen and picker.selected() is not null, which the callers rely
// on.
const char* refusal() {
  if (GSD::OTHERITEM_COUNT_CHECK(item::kMirrorGem) < 1) return "No enough Mirror Gems.";
  if (MIRROR_OP1 == kNoSlot || MIRROR_OP2 == kNoSlot) return "No Effect selected.";
  if (MIRROR_OP1 == MIRROR_OP2) return "Same Effects selected.";
  return picker.selected() ? nullptr : kNoPiece;
}

// Marks the chosen effect slot of each side.
void OPS_ICONSET() {
  for (int slot = 0; slot < EQUIP_INV_C::kEffectSlots; ++slot) {
    const std::string mark = fmt::format("SELECT_ICON{}", slot + 1);
    find_node(kSourceSide)->child(mark)->show(slot == MIRROR_OP1);
    find_node(kTargetSide)->child(mark)->show(slot == MIRROR_OP2);
  }
}

// Starts the window over on a slot. The picker drops its selection when it lists, so the
// inspector, the effect lines and both choices are reset along with it. With `from_top` false the
// view isn't scrolled to the top, which suits a refresh after a copy.
void MIRROR_INSTANTIATE(int slot, bool from_top) {
  inspector("MRNAMESPACE").clear();
  show_stock(kGemCount, item::kMirrorGem);
  for (const char* side : {kSourceSide, kTargetSide}) {
    for (const char* line : {"MR_OP1", "MR_OP2", "MR_OP3"}) find_node(side)->child(line)->set_text("-");
  }
  // Must come before OPS_ICONSET, which draws the marks from these two values.
  MIRROR_OP1 = MIRROR_OP2 = kNoSlot;
  OPS_ICONSET();
  picker.list(slot, from_top, &MirrorScript::SCROLLNO);
}

void select(int row) {
  const EQUIP_INV_C* piece = picker.select(row);
  if (!piece) return;
  inspector("MRNAMESPACE").show(*piece);
  // Source and target are two slots of the same piece, so both sides list the same three effects.
  for (const char* side : {kSourceSide, kTargetSide}) show_effects(find_node(side), "MR_OP", "Effect {0}: {1}", *piece);
}

void open_tab(int slot) {
  play_sound(GSD::kirikaeAudio);
  MIRROR_INSTANTIATE(slot, true);
}

void MIRROR_OPEN(Component&) {
  open_bouncing("MIRRORWND");
  open_tab(eq_slot::kWeapon);
}

void OP_SELECT(MirrorScript& button) {
  if (!picker.selected()) return IWindowShow(kNoPiece);
  (button.EQNO == 0 ? MIRROR_OP1 : MIRROR_OP2) = button.OP_ELEM;
  OPS_ICONSET();
}

void MIRROR_CONFIRM(Component&) {
  if (const char* reason = refusal()) return IWindowShow(reason);
  const NodeRef window = open_bouncing("MIRROR_CONFIRM");
  // Only a display value. MIRROR_FUNC counts the rimes again when it decides.
  window->child("kakuritsu")->set_text(fmt::format("Success possibility: {}％", shown_mirror_chance(rimes())));
  window->child("setsumeiop1")->set_text(worded_effect("Effect{0}: {1}", *picker.selected(), MIRROR_OP1));
  window->child("setsumeiop2")->set_text(worded_effect("Effect{0}: {1}", *picker.selected(), MIRROR_OP2));
}

// Uses up the next of the saved rolls.
int take_roll() {
  FLG_MANAGE_C& rolls = GSD::FLG_MANAGE_GL;
  // Has to run before front(), which needs a list that isn't empty. Starting with 2 rolls, this
  // call takes one and saves the other; the next call finds 1 left and draws a new list first.
  rolls.MIRROR_LIST_RECREATE_CHECK(0, rng());
  const int roll = rolls.MIRROR_LIST.front();
  rolls.MIRROR_INDEX_NEXT(1);
  return roll;
}

// Takes the piece by value, so clearing RECNT for the title leaves the owned piece as it is.
void MResultShow(EQUIP_INV_C piece) {
  piece.RECNT = 0;  // this window names a piece without its reborn prefix
  open_bouncing("MIRROR_RESULT")->get<PieceInspector>().show(piece);
  play_sound(GSD::MGetClip);
}

// Runs after a successful roll. The effect is written into the piece itself, so the bags are saved
// and GET_EQOP_STATUS is called before the window is refreshed.
void copy_effect(EQUIP_INV_C& piece) {
  add_to(PLAYER_C::PL_MFCS, 1);
  piece.set_effect(MIRROR_OP2, piece.effect(MIRROR_OP1));
  INVITEM_SAVE::INVSAVE(INVITEM_SAVE::kBags);
  GSD::GET_EQOP_STATUS();

  MResultShow(piece);
  // Listing sets MIRROR_SCROLLNO to kNoRow, so the row is remembered first. Selecting it again
  // also gives the picker a copy of the changed piece; against the old copy, selected() would no
  // longer match.
  const int row = MIRROR_SCROLLNO;
  MIRROR_INSTANTIATE(MIRROR_EQ_ELEM, false);
  select(row);
}

// Spends a gem and a saved roll on each accepted try, whether it succeeds or fails. After a
// failure the piece and both effect choices stay selected, so the player can confirm again at
// once.
void MIRROR_FUNC(Component& button) {
  if (const char* reason = refusal()) return IWindowShow(reason);

  // Lives to the end of the function, so it spans the saves of the roll, the bags and the player.
  const SaveBatch batch;
  add_to(PLAYER_C::PL_MACS, 1);
  GSD::ITEM_DELETE(inv_kind::kOther, item::kMirrorGem, 1);
  if (mirror_succeeds(take_roll(), rimes())) {
    copy_effect(*picker.selected());
  } else {
    IWindowShow("Effect copy failed.");
    play_sound(GSD::MissAudio);
  }
  PLAYER_C::PL_SML_SAVE();
  show_stock(kGemCount, item::kMirrorGem);
  close_parent(button);
}

void CLOSEWND2(Component& button) {
  // Forgets both choices, so refusal() asks for effects again before another copy.
  MIRROR_OP1 = MIRROR_OP2 = kNoSlot;
  close_parent(button);
}

const auto kRegistered = component<MirrorScript>("MirrorScript")
                             .field("TABNO", &MirrorScript::TABNO)
                             .field("EQNO", &MirrorScript::EQNO)
                             .field("OP_ELEM", &MirrorScript::OP_ELEM)
                             .handler("MIRROR_OPEN", MIRROR_OPEN)
                             .handler("TABCHANGE", [](MirrorScript& tab) { open_tab(tab.TABNO); })
                             .handler("ITEM_TAP", [](MirrorScript& row) { select(row.SCROLLNO); })
                             .handler("OP_SELECT", OP_SELECT)
                             .handler("MIRROR_DETAIL", [](Component&) { open_bouncing("MirrorDetailWnd"); })
                             .handler("MIRROR_CONFIRM", MIRROR_CONFIRM)
                             .handler("MIRROR_FUNC", MIRROR_FUNC)
                             .handler("CLOSEWND", close_parent)
                             .handler("CLOSEWND2", CLOSEWND2);

}  // namespace
