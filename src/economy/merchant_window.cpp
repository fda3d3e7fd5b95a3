/*
 * Runs the merchant's window: opening and closing his goods panel, his explanations, and what a
 * poke at him does. Opening the panel compares today with the saved day of the last stock, turns
 * the player away if that stock is lost, and otherwise lets PASSYSET roll one if it is due before
 * the prices are coloured. The rows themselves exist only as nodes of the panel, so closing it
 * just hides them. PL_D is saved while PS_FLG is not, and the two together tell the three states
 * apart.
 */
#include "economy/merchant_window.h"

#include <fmt/format.h>

#include "core/player_progress.h"
#include "core/save_families.h"
#include "core/time_keeping.h"
#include "economy/currency_labels.h"
#include "economy/economy_scene.h"
#include "economy/merchant_rules.h"
#include "economy/payment.h"
#include "engine/base/initial_values.h"
#include "engine/scene.h"
#include "items/inventory.h"
#include "ui/feedback.h"
#include "ui/messages.h"
#include "ui/sounds.h"
#include "ui/window_manager.h"
#include "world/place_view.h"
#include "world/stage_start.h"
#include "world/stage_state.h"

namespace {

constexpr int kPassyBeatenFlag = 16;  // in GSD::ROKUTEN_LIST
constexpr const char* kMaterialNames[MAT_KIND::kCount] = {"Grass", "Wood", "Cloth", "Iron", "Stone", "Soul"};

using GSD::PASSYURIMONO, GSD::PASSYOYA;

// Loads the saved day each time before comparing, so callers needn't do so.
StockState todays_stock() {
  PLAYER_C::PL_DLOAD();
  return stock_state(TimeManageScript::Hinichi(), PLAYER_C::PL_D, GSD::PS_FLG);
}

void URIMONO_FUNC() {
  // The sold-out case has to be stopped here, since PASSYSET would roll a new stock for it.
  if (todays_stock() == StockState::kSoldOut) return ContinueObject::IWindowShow("Sold out today. Come back tomorrow!");
  play_sound(GSD::SelectAudio);
  PASSYURIMONO->set_active(true);
  ContinueObject::PASSYSET(false);
  // Needed on every opening: new rows have no price text yet, and the player's means may have
  // changed since the last visit.
  refresh_stock();
}

void URIMONO_CLOSE() {
  play_sound(GSD::CanselAudio);
  PASSYURIMONO->set_active(false);
}

void explain(const char* text) {
  play_sound(GSD::SelectAudio);
  ContinueObject::IWindowShow(text);
}

void PASSYTIPS() {
  explain(
      "Let me explain the situation here!\nPassy was an invasive creature from the outer space,\nbut then Passy "
      "realized there must be funds to invade Earth...So he became a merchant here!\nThis dude has no clue how much "
      "his commodities worth and sells SUPER rare items sometimes!");
}

void PASSYINFO() {
  explain(
      "Passy is bad-tempered. If you checked out his goods then close the game, he won't make business with you for "
      "the whole day! So make sure you are ready before talking to Passy.");
}

void Pbound() {
  ContinueObject::PASSY_OBJBND(GSD::PASSYWND->child("Psanims/psimg"));
  // His voice is all that the challenge says.
  if (GSD::ROKUTEN_LIST[kPassyBeatenFlag] == 0) {
    // Chosen before the window is described, as describe_chosen_area goes by the chosen area.
    choose_area(area::kPassy);
    const NodeRef challenge = WNDOPEN_BY_NAME("PASSYBTLWND");
    ContinueObject::OBJBND(challenge);
    describe_chosen_area(challenge);
    return;
  }
  const auto spill = roll_spill(rng());
  if (!spill) return;
  // The spilled material's number serves as currency here and as index into kMaterialNames below,
  // so both must number the materials alike.
  ContinueObject::ESA_CALC(spill->material, spill->count, kCredit);
  ContinueObject::IWindowShow(
      fmt::format("Hit Passy out of no reason.{}Obtained {} pieces!", kMaterialNames[spill->material], spill->count));
  SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE();
}

const bool kWindow = scene_window({.name = "PASSYWND",
                                   .node = &GSD::PASSYWND,
                                   .prepare = [] { play_sound(GSD::PassyAudio); },
                                   .closing = [] { GSD::PASSYWND->child("Psanims/psimg")->show(); }});
const bool kHandlers[] = {
    handler("PassyScript::URIMONO_FUNC", URIMONO_FUNC),
    handler("PassyScript::URIMONO_CLOSE", URIMONO_CLOSE),
    handler("PassyScript::PASSYTIPS", PASSYTIPS),
    handler("PassyScript::PASSYINFO", PASSYINFO),
    handler("PassyScript::Pbound", Pbound),

};

}  // namespace

void ContinueObject::PASSYSET(bool Reset) {
  // The order of the two tests matters: todays_stock loads the day as a side effect, which a call
  // with `Reset` relies on before it returns.
  if (todays_stock() == StockState::kOnSale || Reset) return;
  PASSYOYA->destroy_children();
  // With 14 saved and today the 15th, the stock is due and 15 is saved. Later openings that day
  // find it on sale; after a restart PS_FLG is false again and he is sold out.
  PLAYER_C::PL_D = TimeManageScript::Hinichi();
  PLAYER_C::PL_DSAVE();
  GSD::PS_FLG = true;
  const bool has_passy_coin = GSD::OTHERITEM_COUNT_CHECK(item::kPassyCoin) > 0;
  for (const PASSY_C& stock : roll_stock(has_passy_coin, rng())) add_stock_row(PASSYOYA, stock);
}

// Needs PASSYWND to be set, and must run before the panel is opened or PASSYSET is called, as both
// use the nodes found here.
void bind_merchant_window() {
  PASSYURIMONO = GSD::PASSYWND->child("PASSYURIMONO");
  PASSYOYA = PASSYURIMONO->child("ScrollView/Viewport/Content");
  PASSYURIMONO->set_active(false);
}
