// The awakening window: Awaken Hammers and gold raise a piece's fixed effect, in up to three steps.
#include <fmt/format.h>

#include <algorithm>

#include "character/bonus_rules.h"
#include "core/player_upgrades.h"
#include "core/player_wallet.h"
#include "core/save_families.h"
#include "engine/base/initial_values.h"
#include "engine/base/number_format.h"
#include "equipment/ascension_rules.h"
#include "equipment/equipment_labels.h"
#include "equipment/equipment_rules.h"
#include "equipment/forge_effects.h"
#include "equipment/forge_state.h"
#include "equipment/piece_inspector.h"
#include "equipment/piece_picker.h"
#include "items/inventory.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/sounds.h"

namespace {

using ContinueObject::IWindowShow;

constexpr char kFullyAwakened[] = "Equipment Awakened.";

using GSD::EQAWAKEELEM_GL, GSD::EQAWAKENO_GL;
PiecePicker picker({"AWAKEPANEL", "AW_EQ", "AWITEM", "AW_ITEM"}, EQAWAKEELEM_GL, EQAWAKENO_GL);

// One script serves tabs, rows and plain buttons. Markup sets EQELEM; SCROLLNO is not a markup
// field, but is handed to the picker by member pointer when it lists the rows.
struct EQAwakeScript : Component {
  int EQELEM = 0;    // a tab's slot
  int SCROLLNO = 0;  // a row's piece
};

// Why the selected piece cannot be awakened now, at the price worked out when it was selected; null if it can.
const char* AWAKEOKCHECK(const EQUIP_INV_C& piece, const char* when_at_the_top) {
  // Has to come first, since price_selection() gives even a fully awakened piece a price.
  if (piece.AWAKE >= kHighestAwakening) return when_at_the_top;
  if (GSD::OTHERITEM_COUNT_CHECK(item::kAwakenHammer) < GSD::EQAWAKEHUM) return "No enough Awaken Hammer.";
  return Decimal(GSD::EQAWAKEGOLD) > PLAYER_C::PL_GOLD ? "No enough money." : nullptr;
}

// The confirmation and the charge both read these two globals, so they must be renewed whenever
// the selection or its level changes. Without a piece both are zero.
void price_selection(const EQUIP_INV_C* piece) {
  const AscensionCost cost = piece ? awakening_cost(*piece) : AscensionCost{};
  GSD::EQAWAKEHUM = cost.items;
  GSD::EQAWAKEGOLD = cost.gold;
}

// Works on a copy, so it serves for the preview as well as the real step. The cap holds when
// PLAWADD is more than 1: level 2 plus 2 still gives 3.
EQUIP_INV_C awakened(EQUIP_INV_C piece) {
  piece.AWAKE = std::min(piece.AWAKE + PLAYER_C::PLAWADD, kHighestAwakening);
  return piece;
}

// Takes text and not numbers, so that "-" can stand where there is no price.
void show_next_step(std::string_view effect, std::string_view hammers, std::string_view gold) {
  const NodeRef card = find_node("AW_INSPECTOR");
  card->child("OP0AF")->set_text(effect);
  card->child("awitem01/value")->set_text(hammers);
  card->child("awitem02/value")->set_text(gold);
}

void AWAKE_GOLDSET() {
  show_stock("awITEM_VALUE/Value", item::kAwakenHammer);
  find_node("awGOLD_VALUE/Value")->set_text(grouped(PLAYER_C::PL_GOLD));
}

// Clears the price and the card before listing, so nothing of the last piece stays behind while no
// row is chosen.
void AWAKE_CONTENTSET(int slot, bool from_top) {
  price_selection(nullptr);
  inspector("AW_INSPECTOR").clear();
  show_next_step("", "-", "-");
  AWAKE_GOLDSET();
  picker.list(slot, from_top, &EQAwakeScript::SCROLLNO);
}

void select(int row) {
  const EQUIP_INV_C* piece = picker.select(row);
  // Comes before the card is filled, which shows the price from the globals.
  price_selection(piece);
  if (!piece) return;
  inspector("AW_INSPECTOR").show(*piece);
  if (piece->AWAKE >= kHighestAwakening) return show_next_step(kFullyAwakened, "-", "-");
  // Uses the same function as the real awakening, so the effect promised is the one given.
  const auto [option, value] = fixed_effect(awakened(*piece));
  show_next_step("After Awakening:" + GSD::RET_OPSTR(option, value), grouped(GSD::EQAWAKEHUM),
                 grouped(GSD::EQAWAKEGOLD));
}

void open_tab(int slot) {
  play_sound(GSD::kirikaeAudio);
  AWAKE_CONTENTSET(slot, true);
}

void AwakeWNDOpen(Component&) {
  WNDOPEN_BY_NAME("AWAKEWND");
  open_tab(eq_slot::kWeapon);
}

// Spends nothing: it only checks, then shows the name and the price for the player to confirm.
void AwakeFuncConfirm(Component&) {
  const EQUIP_INV_C* piece = picker.selected();
  if (!piece) return IWindowShow("Please select an Equipment.");
  if (const char* refusal = AWAKEOKCHECK(*piece, "Can't Awaken anymore.")) return IWindowShow(refusal);
  const NodeRef window = WNDOPEN_BY_NAME("AWAKECONFIRM");
  window->child("Subject")->set_text(display_name(*piece));
  window->child("ItemCost/value")->set_text(grouped(GSD::EQAWAKEHUM));
  window->child("GoldCost/value")->set_text(grouped(GSD::EQAWAKEGOLD));
}

void AwakeFUNC(Component& button) {
  EQUIP_INV_C* piece = picker.selected();
  if (!piece) return;
  // Checked again, since the confirmation window proves nothing about the stock at this moment. A
  // refusal leaves that window open.
  if (const char* refusal = AWAKEOKCHECK(*piece, kFullyAwakened)) return IWindowShow(refusal);

  // Lives to the end of the function, so both saves below fall within it.
  const SaveBatch batch;
  // The charge must precede AWAKE_CONTENTSET(), which sets the price to zero.
  PLAYER_C::PL_GOLD -= Decimal(GSD::EQAWAKEGOLD);
  GSD::ITEM_DELETE(inv_kind::kOther, item::kAwakenHammer, GSD::EQAWAKEHUM);
  *piece = awakened(*piece);
  PLAYER_C::PL_SAVE();
  INVITEM_SAVE::INVSAVE(INVITEM_SAVE::kBags);
  // Runs after the piece has been raised, so that it works from the new level.
  GSD::GET_EQOP_STATUS();

  show_feathers();
  GSD::MenuGoldSet();
  // Kept in a local, so that relisting cannot change which row is selected again. Selecting it
  // then prices the next level.
  const int row = EQAWAKENO_GL;
  AWAKE_CONTENTSET(EQAWAKEELEM_GL, false);
  select(row);
  close_parent(button);
}

// Initialising this constant is what registers the script, so it must stay although no code here
// reads it. The names in quotes are those that markup uses. TABCHANGE and ITEMTAP take the script
// itself, for its slot or row.
const auto kRegistered = component<EQAwakeScript>("EQAwakeScript")
                             .field("EQELEM", &EQAwakeScript::EQELEM)
                             .handler("AwakeWNDOpen", AwakeWNDOpen)
                             .handler("TABCHANGE", [](EQAwakeScript& tab) { open_tab(tab.EQELEM); })
                             .handler("ITEMTAP", [](EQAwakeScript& row) { select(row.SCROLLNO); })
                             .handler("AwakeFuncConfirm", AwakeFuncConfirm)
                             .handler("AwakeFUNC", AwakeFUNC)
                             .handler("CLOSE", close_parent);

}  // namespace
