// Enhancement: one press makes one or ten tries at raising the selected piece by a level. Every try is paid for.
#include <fmt/format.h>

#include "character/bonus_rules.h"
#include "core/player_records.h"
#include "core/player_wallet.h"
#include "core/save_families.h"
#include "economy/currency_labels.h"
#include "engine/base/saturate.h"
#include "engine/scene.h"
#include "equipment/forge_effects.h"
#include "equipment/forge_panel.h"
#include "equipment/forge_rules.h"
#include "items/inventory.h"
#include "items/item_detail.h"
#include "ui/messages.h"
#include "ui/sounds.h"

using namespace GSD;

namespace {

constexpr float kSecondsBetweenTries = 0.017f;
constexpr int kAudibleTries = 2;
constexpr Vec2 kSparksFromName{-120, 0};

bool may_try(const EQUIP_INV_C* piece) {
  return piece->PLUSVALUE < LIMITSTRONG && MATERIAL_S_CHECK(K_NEED_MAT_ELEM, K_NEED_MAT_COUNT) &&
         OTHERITEM_COUNT_CHECK(item::kGrowthGem) >= K_NEED_GROW_COUNT;
}

// Saves all that it changes, so a run may end after any try.
bool try_to_enhance(EQUIP_INV_C& piece) {
  const SaveBatch batch;
  const bool succeeded = roll_succeeds(K_END_PERCENT, rng());
  if (succeeded) {
    ++piece.PLUSVALUE;
    add_to(PLAYER_C::PL_STRONG_COUNTER, 1);
    GET_EQOP_STATUS();
  }
  PLAYER_C::material(K_NEED_MAT_ELEM) -= K_NEED_MAT_COUNT;
  ITEM_DELETE(inv_kind::kOther, item::kGrowthGem, K_NEED_GROW_COUNT);
  INVITEM_SAVE::INVSAVE(INVITEM_SAVE::kBags);
  PLAYER_C::PL_SAVE();
  PLAYER_C::ZISSEKI_SAVE();
  return succeeded;
}

void show_outcome(bool succeeded, bool audible) {
  succeeded ? ContinueObject::SuccessText() : ContinueObject::FailedText();
  if (audible) play_sound(succeeded ? StrongSuccessAudio : NotAudio);
  if (succeeded && EQ_STMAG == 1) show_enhancement_sparks(ITEMN_TEXT->world_position() + kSparksFromName);
  SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE();
  refresh_forged_piece();
}

// A pass that cannot be paid for is skipped at once, without a word. Each try works on the piece selected at that
// moment; once no piece is selected (another bag, an empty place) the run ends, as there is nothing left to try on.
Routine STRONG_FUNCIE() {
  for (int pass = 0; pass < EQ_STMAG; ++pass) {
    EQUIP_INV_C* piece = selected_piece();
    if (!piece) co_return;
    if (!may_try(piece)) continue;
    show_outcome(try_to_enhance(*piece), pass < kAudibleTries);
    co_await seconds(kSecondsBetweenTries);
  }
}

struct EQ_KYOUKA_SCRIPT : Component {
  void STRONG_KICK() {
    if (OTHERITEM_COUNT_CHECK(item::kGrowthGem) < 1) return;
    if (K_NOW_PLUS_VALUE < LIMITSTRONG) return start(STRONG_FUNCIE());
    ContinueObject::InstantText(fmt::format("+{}Maxed out, can't enhance anymore.", LIMITSTRONG));
  }
};

struct EQ_MagChangeScript : Component {
  int mag = 1;  // the tries for a press that this button sets

  void magChange() const {
    const Color kLit = Color::from_floats(1, 1, 1, 1);
    const Color kDimmed = Color::from_floats(0.5f, 0.5f, 0.5f, 1);
    EQ_STMAG = mag;
    node().parent()->child("x1BTN")->set_color(mag == 1 ? kLit : kDimmed);
    node().parent()->child("x10BTN")->set_color(mag == 1 ? kDimmed : kLit);
  }
};

const auto kButton = component<EQ_KYOUKA_SCRIPT>("EQ_KYOUKA_SCRIPT")
                         .handler("STRONG_KICK", &EQ_KYOUKA_SCRIPT::STRONG_KICK)
                         .handler("SHOWCHECK", [](Component&) { GET_EQOP_STATUS(); });
const auto kRunSize = component<EQ_MagChangeScript>("EQ_MagChangeScript")
                          .field("mag", &EQ_MagChangeScript::mag)
                          .handler("magChange", &EQ_MagChangeScript::magChange);

}  // namespace
