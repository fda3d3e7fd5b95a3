// Rank-up: a Matter Gem buys one try at the next rank. Bless Scrolls raise the chance, and a Protection Scroll keeps
// a failure from destroying the piece.
#include <fmt/format.h>

#include <algorithm>

#include "character/bonus_rules.h"
#include "core/save_families.h"
#include "engine/base/initial_values.h"
#include "engine/scene.h"
#include "equipment/forge_effects.h"
#include "equipment/forge_panel.h"
#include "equipment/forge_rules.h"
#include "equipment/forge_windows.h"
#include "equipment/stat_labels.h"
#include "items/inventory.h"
#include "items/item_detail.h"
#include "items/item_view.h"
#include "items/item_window.h"
#include "ui/feedback.h"
#include "ui/messages.h"
#include "ui/sounds.h"
#include "ui/window_manager.h"

using namespace GSD;
using ContinueObject::InstantText;

namespace {

constexpr char kAlreadyEpic[] = "It's already Epic.";

using GSD::EQPRESULTWindow;

// The confirmation outlives the selection, so that its OK can be pressed again. This is the piece it is about.
int confirmed_row = 0;
// A copy, so the result window can still show the piece after it has been destroyed.
EQUIP_INV_C confirmed;

// Looks in the bag of the slot that is open now. If the tab was changed or the bag has shifted,
// the row no longer holds an equal piece and the result is null, so OK does nothing.
EQUIP_INV_C* confirmed_piece() {
  auto& bag = E_INV_LIST_LIST_GL.at(EQ_ELEM_GL);
  return confirmed_row < std::ssize(bag) && bag[confirmed_row] == confirmed ? &bag[confirmed_row] : nullptr;
}

// A count of 0 passes even when none are owned, so scrolls stay optional.
bool owns_the_scrolls() {
  return OTHERITEM_COUNT_CHECK(item::kBlessScroll) >= UpScroll &&
         OTHERITEM_COUNT_CHECK(item::kProtectionScroll) >= GuardScroll;
}

// Stops at 0, so the minus buttons need no check of their own. The upper limits are up to the plus
// handlers.
void step(int& scrolls, int by) {
  scrolls = std::max(0, scrolls + by);
  ContinueObject::RANKUP_SET();
}

void UpPushPlus() {
  // Running out of stock ends quietly; the message about the limit appears only when the player
  // owns more scrolls than are chosen.
  if (UpScroll >= OTHERITEM_COUNT_CHECK(item::kBlessScroll)) return;
  if (UpScroll >= kMostBlessScrolls) return InstantText("You can use at most 10 Bless Scrolls at once.");
  step(UpScroll, 1);
}

void GuardPushPlus() {
  if (OTHERITEM_COUNT_CHECK(item::kProtectionScroll) < 1) return;
  if (GuardScroll != 0) return InstantText("You can only use 1 Protection Scroll.");
  step(GuardScroll, 1);
}

// Checks the selected piece, remembers it and fills the confirmation. Matter Gems are not looked
// at until OK is pressed.
void EQPWindow() {
  const EQUIP_INV_C* piece = selected_piece();
  if (!piece) return;
  if (piece->EQRANK >= EQRANK::kEpic) return InstantText(kAlreadyEpic);
  if (!owns_the_scrolls()) return ContinueObject::IWindowShow("No enough Bless Scrolls or Protection Scrolls.");

  // Row and copy belong together: confirmed_piece() compares the piece in this row with the copy.
  confirmed_row = INVNO_GL;
  confirmed = *piece;
  const float chance = rank_up_chance(UpScroll);
  GSD::EQPWindow->set_active(true);
  GSD::EQPWindow->child("Subject")->set_text(name_with_rank(confirmed));
  GSD::EQPWindow->child("EQPTextGroup/EQPSuccess")->set_text(fmt::format("Success Probability: {}％", chance));
  GSD::EQPWindow->child("EQPTextGroup/EQPFaild")->set_text(fmt::format("Fail Probability: {}％", 100 - chance));
  // Exactly one of these two labels is visible, depending on whether a Protection Scroll is
  // chosen.
  GSD::EQPWindow->child("EQPFaildLabel")->show(GuardScroll <= 0);
  GSD::EQPWindow->child("ProtectedLabel")->show(GuardScroll > 0);
  GSD::EQPWindow->child("BlessCost")->set_text(std::to_string(UpScroll));
  GSD::EQPWindow->child("GuardCost")->set_text(std::to_string(GuardScroll));
}

void EQPNGFUNC() { GSD::EQPWindow->set_active(false); }

// Takes the icon and its rank from `confirmed`, so raise_rank() must update that first. The name
// is passed in because it was worded before the try.
void EQPRESULT(std::string_view name, std::string_view outcome) {
  EQPRESULTWindow->set_active(true);
  show_framed_icon(EQPRESULTWindow->child("ItemRLIcon"), EQPRESULTWindow->child("ItemIcon"), confirmed.ID,
                   confirmed.EQRANK);
  EQPRESULTWindow->child("EQPNAMEText")->set_text(name);
  EQPRESULTWindow->child("EQPRESULTText")->set_text(outcome);
}

// A result leaves out a negative level.
std::string result_name(EQUIP_INV_C piece) {
  // Works on a copy: level -3 is shown as 0 while the piece keeps -3.
  piece.PLUSVALUE = std::max(0, piece.PLUSVALUE);
  return name_with_rank(piece);
}

void raise_rank(EQUIP_INV_C& piece, std::string_view name) {
  // The remembered copy rises with the piece. Otherwise confirmed_piece() would no longer match,
  // and the open confirmation couldn't be used for the next rank.
  confirmed.EQRANK = ++piece.EQRANK;
  GSD::EQPWindow->child("Subject")->set_text(name_with_rank(confirmed));
  // At Epic there is no further rank to try for, so the confirmation closes.
  if (piece.EQRANK >= EQRANK::kEpic) EQPNGFUNC();
  EQPRESULT(name, "Following Equipment Level +1.");
  show_forge_flare();
}

void shatter(std::string_view name) {
  // The selection may have moved since the confirmation opened, and ITEM_DELETE is given just an
  // ID, so INVNO_GL is set back to the confirmed row first.
  INVNO_GL = confirmed_row;
  ITEM_DELETE(inv_kind::kEquipment, confirmed.ID, 1);
  play_sound(garasuAudio);
  EQPNGFUNC();
  EQPRESULT(fmt::format("[Items Vanished]\n{}", name), "Enhancement failed, and items vanished.");
  ContinueObject::OBJBND(EQPRESULTWindow);
}

// The price is the same for every outcome. With 4 Bless Scrolls and 1 Protection Scroll chosen, a
// try costs 1 Matter Gem and those 5 scrolls, even if the rank-up succeeds and the protection
// wasn't needed.
void pay() {
  ITEM_DELETE(inv_kind::kOther, item::kMatterGem, 1);
  if (GuardScroll > 0) ITEM_DELETE(inv_kind::kOther, item::kProtectionScroll, GuardScroll);
  if (UpScroll > 0) ITEM_DELETE(inv_kind::kOther, item::kBlessScroll, UpScroll);
}

// Repeats the checks of EQPWindow, because the confirmation stays open between tries and each try
// uses up gems and scrolls. Then it rolls, applies the outcome, pays, saves and refreshes the
// panel.
void EQPOKFUNC() {
  EQUIP_INV_C* piece = confirmed_piece();
  if (!piece) return;
  if (OTHERITEM_COUNT_CHECK(item::kMatterGem) < 1) return InstantText("No enough Matter Gems.");
  if (!owns_the_scrolls()) return InstantText("No enough items.");
  if (piece->EQRANK >= EQRANK::kEpic) return InstantText(kAlreadyEpic);

  const SaveBatch batch;
  // Worded before the roll, while the piece still has its old rank and still exists. After
  // shatter(), `piece` must not be used.
  const std::string name = result_name(*piece);
  if (roll_succeeds(rank_up_chance(UpScroll), rng())) {
    raise_rank(*piece, name);
  } else if (GuardScroll > 0) {
    EQPRESULT(name, "Enhancement failed, but items were protected.");
  } else {
    shatter(name);
  }
  // Comes after the outcome, in one place for all three branches, which read the same scroll
  // counts.
  pay();
  INVITEM_SAVE::INVSAVE(INVITEM_SAVE::kBags);
  GET_EQOP_STATUS();

  show_forge_stock();
  open_bag(EQ_ELEM_GL);
}

const bool kRegistered[] = {
    scene_window({.name = "EQPWindow", .node = &GSD::EQPWindow}),
    scene_window({.name = "EQPRESULTWindow", .node = &EQPRESULTWindow}),
    handler("EQRankupScript::UpPushPlus", UpPushPlus),
    handler("EQRankupScript::UpPushMinus", [] { step(UpScroll, -1); }),
    handler("EQRankupScript::GuardPushPlus", GuardPushPlus),
    handler("EQRankupScript::GuardPushMinus", [] { step(GuardScroll, -1); }),
    handler("EQRankupScript::EQPWindow", EQPWindow),
    handler("EQRankupScript::EQPOKFUNC", EQPOKFUNC),
    handler("EQRankupScript::EQPNGFUNC", EQPNGFUNC),
    handler("EQRankupScript::EQPCLOSE", [] { EQPRESULTWindow->set_active(false); }),
};

const bool kRankUpWindowsKept = keep_initial_values(confirmed_row, confirmed);

}  // namespace
