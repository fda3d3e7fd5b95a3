// The reborn window: an Epic piece at +100 starts again as a Common one at +0, with a lasting bonus to its main stat.
#include <fmt/format.h>

#include "character/bonus_rules.h"
#include "core/player_records.h"
#include "core/player_wallet.h"
#include "core/save_families.h"
#include "engine/base/initial_values.h"
#include "engine/base/number_format.h"
#include "engine/base/saturate.h"
#include "equipment/ascension_rules.h"
#include "equipment/equipment_labels.h"
#include "equipment/forge_effects.h"
#include "equipment/forge_state.h"
#include "equipment/piece_inspector.h"
#include "equipment/piece_picker.h"
#include "items/inventory.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/sounds.h"

namespace {

using GSD::EQRE_ELEM, GSD::EQRE_INDEX;
// EQRE_ELEM and EQRE_INDEX are held by reference, so listing and selecting change them directly.
PiecePicker picker({"EQREEQITEMPANEL", "ER_EQ", "EQREITEM", "EQREITEM"}, EQRE_ELEM, EQRE_INDEX);

// One type for tabs and rows. picker.list() sets SCR_NO on each row, so only EQELEM is registered.
struct EQREScript : Component {
  int EQELEM = 0;  // a tab's slot
  int SCR_NO = 0;  // a row's piece
};

// At the price worked out when the piece was selected.
const char* refusal_for(const EQUIP_INV_C& piece) {
  if (piece.RECNT >= GSD::RECNT_LIMIT) return "Can't be Reborn anymore.";
  // A zero price stands for no selection. price_selection() stores a blank cost when there is no
  // piece.
  if (GSD::EQRE_HANE == 0 || GSD::EQRE_GOLD == 0) return "No selected Equipment.";
  if (Decimal(GSD::EQRE_GOLD) > PLAYER_C::PL_GOLD) return "No enough money.";
  if (GSD::OTHERITEM_COUNT_CHECK(item::kRebornFeather) < GSD::EQRE_HANE) return "No enough Reborn Feathers.";
  return is_ripe_for_reborn(piece) ? nullptr : "Only Epic Equipment above Level 100 can be Reborn.";
}

// The selected piece if it can be reborn now. Otherwise says why not.
EQUIP_INV_C* accepted_piece() {
  // Without a selected piece this returns null and shows no message; a message appears only if a
  // piece is there and refusal_for() turns it down.
  EQUIP_INV_C* piece = picker.selected();
  const char* refusal = piece ? refusal_for(*piece) : nullptr;
  if (refusal) ContinueObject::IWindowShow(refusal);
  return refusal ? nullptr : piece;
}

void show_terms(std::string_view feathers, std::string_view gold, std::string_view gain) {
  const NodeRef card = find_node("EQRE_INSPECTOR");
  card->child("eqreitem01/value")->set_text(feathers);
  card->child("eqreitem02/value")->set_text(gold);
  card->child("eqreitem03/value")->set_text(gain);
}

void HANE_SET() {
  show_stock("eqreITEM_VALUE/Value", item::kRebornFeather);
  find_node("eqreGOLD_VALUE/Value")->set_text(grouped(PLAYER_C::PL_GOLD));
}

// Keeps the price in globals, so the terms on the card, the confirmation and the payment all use
// the same figures. It has to be called again whenever the selection changes.
void price_selection(const EQUIP_INV_C* piece) {
  const AscensionCost cost = piece ? reborn_cost(*piece) : AscensionCost{};
  GSD::EQRE_HANE = cost.items;
  GSD::EQRE_GOLD = cost.gold;
}

// Resets price, inspector and terms together with the list, so nothing of the former piece is left
// on show or can be charged.
void EQRE_SET(int slot, bool from_top) {
  price_selection(nullptr);
  inspector("EQRE_INSPECTOR").clear();
  show_terms("-", "-", "-");
  HANE_SET();
  picker.list(slot, from_top, &EQREScript::SCR_NO);
}

void select(int row) {
  const EQUIP_INV_C* piece = picker.select(row);
  // Runs before the null test on purpose: if the row's piece is gone, the picker keeps its older
  // selection, and the blank price makes refusal_for() reject it.
  price_selection(piece);
  if (!piece) return;
  inspector("EQRE_INSPECTOR").show(*piece);
  show_terms(std::to_string(GSD::EQRE_HANE), grouped(GSD::EQRE_GOLD),
             fmt::format("+{}{}", reborn_gain(*piece), GSD::PERSTRGET(EQRE_ELEM)));
}

void open_tab(int slot) {
  play_sound(GSD::kirikaeAudio);
  EQRE_SET(slot, true);
}

void EQREWND_OPEN(Component&) {
  // Comes first, because open_tab() fills nodes inside this window.
  open_with_flourish("EQREWND");
  open_tab(eq_slot::kWeapon);
}

// Only asks. Nothing is spent until EQRE_OK, which checks everything again.
void EQRE_FUNC(Component&) {
  const EQUIP_INV_C* piece = accepted_piece();
  if (!piece) return;
  const NodeRef window = open_bouncing("EQRE_CONFWND");
  window->child("Subject")->set_text(display_name(*piece));
  window->child("ItemCost/value")->set_text(grouped(GSD::EQRE_HANE));
  window->child("GoldCost/value")->set_text(grouped(GSD::EQRE_GOLD));
}

void EQRE_OK(Component& button) {
  // The confirmation closes whatever follows, so a refusal shows its message without it.
  close_parent(button);
  EQUIP_INV_C* piece = accepted_piece();
  if (!piece) return;

  const SaveBatch batch;
  // From here the piece is a new Common one at +0, while the price still belongs to the piece as
  // it was. Pricing it again before the payment below would charge for the wrong state.
  piece->PLUSVALUE = 0;
  piece->EQRANK = EQRANK::kCommon;
  // Adds to the reborns already made, so the count builds up over repeated reborns while level and
  // rank start over.
  piece->RECNT += GSD::READD;
  add_to(PLAYER_C::MATREBUFF, 1);
  GSD::ITEM_DELETE(inv_kind::kOther, item::kRebornFeather, GSD::EQRE_HANE);
  PLAYER_C::PL_GOLD -= Decimal(GSD::EQRE_GOLD);
  PLAYER_C::PL_SML_SAVE();
  INVITEM_SAVE::INVSAVE(INVITEM_SAVE::kBags);
  PLAYER_C::PL_SAVE();
  // Follows the changes to the piece, as in the other windows that alter equipment.
  GSD::GET_EQOP_STATUS();

  show_feathers();
  GSD::MenuGoldSet();
  // EQRE_SET sets EQRE_INDEX to kNoRow and blanks the price, so it comes after the payment and the
  // row is saved first. With row 4, the index goes from 4 to -1, and select(4) restores it, copies
  // the changed piece and prices it anew.
  const int row = EQRE_INDEX;
  EQRE_SET(EQRE_ELEM, false);
  select(row);
}

const auto kRegistered = component<EQREScript>("EQREScript")
                             .field("EQELEM", &EQREScript::EQELEM)
                             .handler("EQREWND_OPEN", EQREWND_OPEN)
                             .handler("EQRE_TABCAHNGE", [](EQREScript& tab) { open_tab(tab.EQELEM); })
                             .handler("EQ_TAP", [](EQREScript& row) { select(row.SCR_NO); })
                             .handler("EQRE_FUNC", EQRE_FUNC)
                             .handler("EQRE_OK", EQRE_OK)
                             .handler("ConfClose", close_parent_audibly)
                             .handler("WindowClose", close_parent_audibly);

}  // namespace
