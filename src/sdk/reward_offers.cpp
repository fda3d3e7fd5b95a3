// The two free offers: every ten minutes of play the material offer's icon comes up over the field and the town, and
// from the second launch on the orb offer's button comes up in the Ability window. Taking one grants it at once.
#include <algorithm>
#include <string>
#include <utility>

#include "core/player_hero.h"
#include "core/player_records.h"
#include "core/player_wallet.h"
#include "core/run_state.h"
#include "core/save_families.h"
#include "core/save_store.h"
#include "economy/currency_labels.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "engine/scene.h"
#include "equipment/forge_state.h"
#include "items/inventory.h"
#include "items/item_ids.h"
#include "sdk/offers_state.h"
#include "ui/feedback.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/window_manager.h"

namespace {

constexpr int kOrbOfferEvent = 5;  // the pressed button's EVENT_FLG for the orb offer
constexpr int kMostGemsAnOffer = 32767;

namespace offer_kind {
enum Kind { kMaterials = 0, kOrbs = 1 };
}

// Runs the two countdowns.
class MovieIconScript : public Component {
  void on_update(float seconds) override {
    if (!GSD::SETUP_FLG || PLAYER_C::PL_GAMES_COUNTER <= 0) return;
    GSD::NOWRMovieTime -= seconds;
    if (GSD::NOWRMovieTime >= 0) return;
    GSD::NOWRMovieTime = GSD::RMovieTime;
    GSD::MOVIEICONS->show();
  }

  void on_fixed_update(float seconds) override {
    if (!GSD::SETUP_FLG || PLAYER_C::PL_GAMES_COUNTER < 2) return;
    GSD::NOWRMovieTime_ORB -= seconds;
    if (GSD::NOWRMovieTime_ORB >= 0) return;
    GSD::NOWRMovieTime_ORB = GSD::RMovieTime_ORB;
    GSD::ORBFLG = true;
  }
};

// Rolls the amounts of the pressed offer, as its button opens the offer window. The opening has just set the forge
// mode to the button's event, which says which offer it is; the offer leaves no forge mode behind.
void roll_offer() {
  if (std::exchange(GSD::WINDOW_FLG_GL, 0) == kOrbOfferEvent) {
    GSD::DOUGA_FLG = offer_kind::kOrbs;
    GSD::MOVIE_ORBGET = rng().between(10, 17);
    GSD::MOVIEICONS2->set_active(false);
    GSD::ORBFLG = false;
  } else {
    GSD::DOUGA_FLG = offer_kind::kMaterials;
    GSD::MOVIE_MATGET = saturate<int>(int64_t{PLAYER_C::PL_ACC_STAGE} * 6 + 80);
    GSD::MOVIE_OGGET = std::min(rng().between(40, 55) + PLAYER_C::PL_RC / 5, kMostGemsAnOffer);
    GSD::MOVIEICONS->hide();
  }
}

// The offer is granted at once, so the window closes again before it is seen.
void grant_offer() {
  GSD::MOVIEWND->hide();
  ContinueObject::RHOUSYU();
}

void show_result(const std::string& text) {
  GSD::MVCHECKWND->set_active(true);
  GSD::MVCHECKWND->child("KEKKA")->set_text(text);
  ContinueObject::OBJBND(GSD::MVCHECKWND);
}

// The buttons of the offer window, which play never shows.
struct MoviePlayScript : Component {
  void MoviePlay() {
    GSD::FIELD_WAKU_OFF();
    GSD::MOVIEWND->hide();
    ContinueObject::RHOUSYU();
  }
  void MoviePlay2() {
    MoviePlay();
    GSD::ORBFLG = false;
  }
  void CloseWnd() { GSD::MOVIEWND->hide(); }
};

const bool kOfferWindow = scene_window({.name = "MOVIEWND",
                                        .node = &GSD::MOVIEWND,
                                        .prepare = roll_offer,
                                        .fill = grant_offer,
                                        .bounces = false,
                                        .stays_active = true});
const bool kResultWindow = scene_window({.name = "MVCHECKWND", .node = &GSD::MVCHECKWND, .bounces = false});
const auto kCountdowns = component<MovieIconScript>("MovieIconScript");
const auto kOfferButtons = component<MoviePlayScript>("MoviePlayScript")
                               .handler("MoviePlay", &MoviePlayScript::MoviePlay)
                               .handler("MoviePlay2", &MoviePlayScript::MoviePlay2)
                               .handler("CloseWnd", &MoviePlayScript::CloseWnd);

}  // namespace

void bind_sdk_scene() {
  GSD::MOVIEICONS = find_node("MOVIEICONS");
  GSD::MOVIEICONS2 = find_node("MOVIEICONS2");
  GSD::REVIEW_ICON = find_node("REVICONS");
  GSD::MOVIEICONS->hide();
  GSD::MOVIEICONS2->set_active(false);
  GSD::REVIEW_ICON->hide();
}

void ContinueObject::RHOUSYU() {
  const SaveBatch batch;
  if (GSD::DOUGA_FLG != offer_kind::kMaterials) {
    add_to(PLAYER_C::PL_ORBK, GSD::MOVIE_ORBGET);
    PLAYER_C::PL_SAVE();
    show_result("Obtained" + std::to_string(GSD::MOVIE_ORBGET) + "Orbs.");
    GSD::NOWRMovieTime_ORB = GSD::RMovieTime_ORB;
  } else {
    add_to(PLAYER_C::PL_ORVANE, GSD::MOVIE_OGGET);
    GSD::MATERIAL_ADD(GSD::MOVIE_MATGET);
    GSD::ITEM_INV_ADD(item::kAdventurersRecord, 1);
    show_result("each material" + std::to_string(GSD::MOVIE_MATGET) + "pieces and 1 Adventurer Record, Orvane Gem" +
                std::to_string(GSD::MOVIE_OGGET) + "obtained.");
    GSD::NOWRMovieTime = GSD::RMovieTime;
  }
  GSD::MOVIEWND->hide();
  add_to(PLAYER_C::PLDACC, 1);
  PLAYER_C::ACC_SAVE();
  SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE();
}

void ContinueObject::RHOUSYU_FAILED() {
  const SaveBatch batch;
  if (GSD::DOUGA_FLG != offer_kind::kMaterials) {
    add_to(PLAYER_C::PL_ORBK, 2);
    PLAYER_C::PL_SAVE();
    InstantText("Videos didn't load. Obtained 2 Orbs.");
  } else {
    GSD::MATERIAL_ADD(10);
    InstantText("Videos didn't load. Obtained 10 pieces of each material.");
  }
  SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE();
}
