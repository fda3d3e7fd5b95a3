// The retirement window with its explanation and its confirmation, and the way to it from the retirement area.
#include <fmt/format.h>

#include "battle/field_scene.h"
#include "character/character_scene.h"
#include "character/retirement_rules.h"
#include "core/player_hero.h"
#include "core/player_wallet.h"
#include "economy/currency_labels.h"
#include "engine/base/initial_values.h"
#include "engine/base/random.h"
#include "engine/scene.h"
#include "items/inventory_labels.h"
#include "ui/feedback.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/sounds.h"
#include "ui/window_manager.h"
#include "world/stage_state.h"
#include "world/stage_window.h"

namespace {

using namespace ContinueObject;

enum SubWindow : int { kExplanation, kConfirmation, kSubWindowCount };

constexpr Color kEnough{242, 240, 250, 255};
constexpr Color kLacking{255, 143, 143, 255};

using GSD::GENERATIONSWND, GSD::GEN_WND_LIST;
static_assert(std::size(decltype(GEN_WND_LIST){}) == kSubWindowCount);

void show_standing() {
  GENERATIONSWND->child("Generation")->set_text(fmt::format("Generation {}", int64_t{PLAYER_C::PL_RC} + 1));
  for (int kind = 0; kind < MAT_KIND::kCount; ++kind) {
    const NodeRef stock = GENERATIONSWND->child(fmt::format("Stock{}", kind));
    stock->set_text(std::to_string(PLAYER_C::material(kind)));
    stock->set_color(PLAYER_C::material(kind) >= GSD::SEDAIMAT ? kEnough : kLacking);
  }
  GENERATIONSWND->child("Gems")->set_text(fmt::format("Orvane Gems x {}", preview_retirement_reward()));
}

void show_preview() {
  const NodeRef window = GEN_WND_LIST[kConfirmation];
  GSD::GEN_GET_ORVANE_TEXT->set_text(fmt::format("Orvane Gems x {}", preview_retirement_reward()));
  const float opacity = rng().real(0.8f, 1);
  for (const char* button : {"GENERATION_OKBTN", "GENERATION_NOBTN"}) window->child(button)->set_alpha(opacity);
}

void show_refusal(RetirementRefusal refusal) {
  switch (refusal) {
    case RetirementRefusal::kLevelTooLow: return IWindowShow("You can Retire after reaching Level 65.");
    case RetirementRefusal::kTooFewMaterials: return InstantText("No enough Materials.");
    case RetirementRefusal::kSuppliesFull: return show_supply_full();
    case RetirementRefusal::kOthersFull: return InstantText(GSD::DRNOT_MES.back());
    case RetirementRefusal::kNone: return;
  }
}

// Takes down what was on the screen of the generation that has gone.
void clear_screen() {
  for (const NodeRef node : {GSD::CONGICON, GSD::STAGEWND, GEN_WND_LIST[kConfirmation], GENERATIONSWND}) {
    node->set_active(false);
  }
  for (buff::Support cast : {buff::kProtect, buff::kHaste}) GSD::HEAL_OBJ[buff::slot_of(cast)]->hide();
  GSD::FIELD_WAKU_OFF();
  clear_stage_labels();
}

void GENERATIONS_FUNC() {
  const Retirement retirement = retire();
  if (retirement.refusal != RetirementRefusal::kNone) return show_refusal(retirement.refusal);
  play_sound(GSD::TenseiAudio);
  GSD::HaneEffectAnim.instantiate(GSD::CANVAS_GL);
  SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE();
  clear_screen();
  if (retirement.first_gift) {
    IWindowShow(
        "Obtained Mysterious Chest [Weapon], [Armor] and [Enhancement] as the reward of Retiring for the first time!");
  }
}

struct GenerationsScript : Component {
  SubWindow ButtonNo = kExplanation;  // the sub-window that the button opens or closes

  void GenWindowOpen() {
    GENERATIONSWND->set_active(true);
    show_standing();
    OBJBND(GENERATIONSWND);
  }

  void GenGUIOpen() {
    GenWindowOpen();
    GenTipsOpen();
  }

  void GenTipsOpen() {
    GEN_WND_LIST.at(ButtonNo)->set_active(true);
    OBJBND(GEN_WND_LIST[ButtonNo]);
    if (ButtonNo == kConfirmation) show_preview();
  }

  void GenTipsClose() { GEN_WND_LIST.at(ButtonNo)->set_active(false); }
  void WindowClose() { GENERATIONSWND->set_active(false); }
};

// Shows its node only there.
class RetirementAreaOnly : public Component {
  void on_update(float) override {
    node().show(GSD::STAGE_NO_GL == kSpecialStage && GSD::STAGE_SP_NO_GL == area::kRetirement);
  }
};

const bool kWindow = scene_window({.name = "GENERATIONSWND", .node = &GENERATIONSWND});
const bool kExplanationWindow = scene_window({.name = "GEN_WND_1", .node = &GEN_WND_LIST[kExplanation]});
const bool kConfirmationWindow = scene_window({.name = "GEN_WND_2", .node = &GEN_WND_LIST[kConfirmation]});
const bool kRetire = handler("GenerationsScript::GENERATIONS_FUNC", GENERATIONS_FUNC);
const auto kButtons = component<GenerationsScript>("GenerationsScript")
                          .field("ButtonNo", &GenerationsScript::ButtonNo)
                          .handler("GenWindowOpen", &GenerationsScript::GenWindowOpen)
                          .handler("GenGUIOpen", &GenerationsScript::GenGUIOpen)
                          .handler("GenTipsOpen", &GenerationsScript::GenTipsOpen)
                          .handler("GenTipsClose", &GenerationsScript::GenTipsClose)
                          .handler("GenWindowClose", &GenerationsScript::GenTipsClose)
                          .handler("WindowClose", &GenerationsScript::WindowClose);
const auto kAreaButton = component<RetirementAreaOnly>("RetirementAreaOnly");

}  // namespace
