// Enchant and recast: for one gem, the chosen effect slot of the selected piece gets a new effect or a new value.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "character/bonus_rules.h"
#include "core/player_records.h"
#include "core/save_families.h"
#include "engine/base/initial_values.h"
#include "engine/base/number_format.h"
#include "engine/base/saturate.h"
#include "engine/scene.h"
#include "equipment/effect_table.h"
#include "equipment/forge_effects.h"
#include "equipment/forge_panel.h"
#include "equipment/forge_rules.h"
#include "equipment/forge_windows.h"
#include "equipment/stat_labels.h"
#include "items/inventory.h"
#include "items/item_detail.h"
#include "ui/feedback.h"
#include "ui/messages.h"
#include "ui/window_manager.h"

using namespace GSD;
using ContinueObject::InstantText;

namespace {

// Shared by the confirm window and RENSEI, because each tests the choice for itself.
constexpr char kNoSlotChosen[] = "No Effect selected.";

// Their values are shown as fractions.
constexpr std::array kFractionalEffects = {effect::kHpAbsorb, effect::kTpAbsorb, effect::kAttackSpeed,
                                           effect::kHpRegenSpeed, effect::kTpRegenSpeed};

using GSD::R_WND_GL, GSD::RENSEI_RESULTWND;

// The selected piece, once one of its effect slots has been chosen.
EQUIP_INV_C* piece_to_refine() { return RENSEI_SELECT_OPNO >= 0 ? selected_piece() : nullptr; }

// The confirm window words any mode but kEnchant as a recast, whereas RENSEI compares with both
// modes by number. A third mode would need its own branch in both places.
bool enchants() { return RENSEI_FLG_GL == refining::kEnchant; }

// Looks up the limit of one option; at() throws for an option number outside the list.
std::string recast_range(int option) {
  const int limit = OP_LIMIT_LIST_GL.at(option).STRONG_LIMIT;
  // The limit is pasted behind "0.", so a limit of 5 reads as 0.5. This suits limits of one digit.
  if (std::ranges::count(kFractionalEffects, option) > 0) return fmt::format("Stat varies from 0.1 to0.{}.", limit);
  return fmt::format("'s stat varies from 1 to {}.", limit);
}

// Opens the confirm window without spending anything. The gem count and an empty slot are tested
// later, in enchant() and recast(), so the window can open for a refinement that is then refused.
void RENSEI_OKWINDOW() {
  const EQUIP_INV_C* piece = piece_to_refine();
  if (!piece) return InstantText(kNoSlotChosen);
  // The range is worked out for a recast alone, since an enchantment may change the option itself.
  const std::string change =
      enchants() ? "Rewrite with random effects." : recast_range(OP_NO_ARRAY_GL.at(RENSEI_SELECT_OPNO));
  R_WND_GL->set_active(true);
  R_WND_GL->child("R_CHANGE_TEXT")->set_text(OPTION_NAME_BUFF + "\n" + change);
  R_WND_GL->child("R_PERCENT_TEXT")->set_text(fixed(K_END_PERCENT, 2) + "％");
  R_WND_GL->child("Terms")->set_text(enchants() ? "Uses 1 Enchant Gem. The Effect now in the slot is lost."
                                                : "Uses 1 Recast Gem. The new value may be lower than the old.");
}

void RENSEI_OKWINDOWCLOSE() { R_WND_GL->set_active(false); }

// Expects the caller to have checked the gem and drawn the effect. Here the slot is overwritten,
// the gem spent and the result shown, with no way to refuse halfway.
void refine(EQUIP_INV_C& piece, RolledEffect effect, const char* gem, std::string_view outcome) {
  // Lives to the end of the function, so both save calls fall within its scope.
  const SaveBatch batch;
  piece.set_effect(RENSEI_SELECT_OPNO, effect);
  // Comes before the save calls, so that they see the gem gone and the new effect in place
  // together.
  ITEM_DELETE(inv_kind::kOther, gem, 1);
  add_to(PLAYER_C::PL_DR_COUNTER, 1);
  INVITEM_SAVE::INVSAVE(INVITEM_SAVE::kBags);
  PLAYER_C::ZISSEKI_SAVE();
  GET_EQOP_STATUS();

  RENSEI_OKWINDOWCLOSE();
  RENSEI_RESULTWND->set_active(true);
  RENSEI_RESULTWND->child("RCHANGE_RESULT_TEXT")
      ->set_text(fmt::format("{}\n{}", RET_OPSTR(effect.option, effect.value), outcome));
  show_forge_flare();
  ContinueObject::CAMBND(0);
  refresh_forged_piece();
}

void enchant(EQUIP_INV_C& piece) {
  // Tested before the draw, so a refusal uses no random number and leaves the piece as it was.
  if (OTHERITEM_COUNT_CHECK(item::kEnchantGem) < 1) return InstantText("No enough Enchant Gems.");
  refine(piece, draw_enchantment(piece, rng()), item::kEnchantGem, "Effect added!");
}

void recast(EQUIP_INV_C& piece) {
  if (OTHERITEM_COUNT_CHECK(item::kRecastGem) < 1) return InstantText("No enough Recast Gems.");
  const int option = piece.effect(RENSEI_SELECT_OPNO).option;
  // An empty slot has no option whose range could be drawn from; the gem is kept.
  if (option == effect::kNone) return InstantText("No Effect.");
  // Passes the old option number back in, so the effect stays the same and its value alone is new.
  refine(piece, {option, draw_recast_value(option, rng())}, item::kRecastGem, "Replaced with this Effect!");
}

void RENSEI() {
  EQUIP_INV_C* piece = piece_to_refine();
  if (!piece) return InstantText(kNoSlotChosen);
  // With any other mode value neither branch runs, and the press has no effect.
  if (enchants()) enchant(*piece);
  if (RENSEI_FLG_GL == refining::kRecast) recast(*piece);
}

// The initialisers make the registrations; the array just holds their results. The names are plain
// strings, which the compiler cannot check against the functions.
const bool kRegistered[] = {
    scene_window({.name = "RENSEIOK_WINDOW", .node = &R_WND_GL}),
    scene_window({.name = "RENSEI_RESULTWND", .node = &RENSEI_RESULTWND}),
    handler("EQ_RENSEI_SCRIPT::RENSEI_OKWINDOW", RENSEI_OKWINDOW),
    handler("EQ_RENSEI_SCRIPT::RENSEI_OKWINDOWCLOSE", RENSEI_OKWINDOWCLOSE),
    handler("EQ_RENSEI_SCRIPT::RENSEI", RENSEI),
    handler("RENSEI_WINDOW_CLOSEBTN::WCLose", [] { RENSEI_RESULTWND->set_active(false); }),
};

}  // namespace
