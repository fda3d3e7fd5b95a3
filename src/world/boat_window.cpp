// The boat's list of islands, and the question before it sails.
#include <fmt/format.h>

#include "core/time_keeping.h"
#include "engine/base/number_format.h"
#include "engine/scene.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/sounds.h"
#include "world/boat_rules.h"
#include "world/place_view.h"
#include "world/stage_start.h"
#include "world/stage_state.h"

namespace {

using TimeManageScript::Hinichi;

// Only Material Island has a fare of 0 in kVoyages, so the daily limit can be part of the text.
std::string fare_text(const Voyage& voyage) {
  return voyage.fare == 0 ? "Free, once a day" : grouped(voyage.fare) + " G";
}

void fill_row(NodeRef row, const Voyage& voyage) {
  // Area numbers start at 1 and the list at 0, so area 5 is read from index 4.
  const STAGE_C& island = GSD::STAGE_SP_LIST_GL.at(voyage.area - 1);
  show_place(row->child("View"), kSpecialStage, voyage.area);
  row->child("Name")->set_text(island.S_NAME);
  row->child("Level")->set_text(enemy_level_text(island.LV_MIN));
  row->child("Cleared")->show(island.S_CLEAR_FLG == 1);
  row->child("Fare")->set_text(fare_text(voyage));
  // Tints the fare for whatever reason the boatman has, be it gold, the day or the shrine's
  // condition.
  if (voyage_refusal(voyage, Hinichi())) row->child("Fare")->set_color(GSD::ColorGet("#FF8F8FFF"));
}

// Says why, if it does.
bool boatman_refuses(const Voyage& voyage) {
  // Asked both when an island is picked and when the trip is confirmed. A refusal also drops the
  // chosen stage, so no later step can start it.
  const std::optional<std::string> refusal = voyage_refusal(voyage, Hinichi());
  if (!refusal) return false;
  forget_chosen_stage();
  ContinueObject::IWindowShow(*refusal);
  return true;
}

struct HuneScript : Component {
  int MENUNO = 0;  // a destination's place in kVoyages

  void MenuOPEN() {
    const NodeRef window = open_with_flourish("HUNEWND");
    // Row i of the window must be named ISLAND_i and stands for kVoyages[i], so a new voyage needs
    // a row in the markup too.
    for (size_t i = 0; i < kVoyages.size(); ++i) fill_row(window->find(fmt::format("ISLAND_{}", i)), kVoyages[i]);
  }

  void SelectBtn() {
    // Kept in GSD because the confirming button has its own HuneScript, whose MENUNO need not be
    // the island that was picked.
    GSD::ISLAND_NO = MENUNO;
    const Voyage& voyage = kVoyages.at(MENUNO);
    if (boatman_refuses(voyage)) return;
    const NodeRef question = open_entry_window(voyage.area, "HUNEWCHECKWND");
    question->child("TextT")->set_text(current_special_row().S_NAME + ", you wanna go there?");
    question->child("Fare")->set_text(fare_text(voyage));
  }

  void CONFIRM_OK() {
    const Voyage& voyage = kVoyages.at(GSD::ISLAND_NO);
    // Closes only the question. MenuClose would also forget the chosen stage, which
    // start_chosen_stage still needs below.
    MenuClose2();
    // Gold or the day may have changed while the question was open, so the rules are asked again
    // just before paying.
    if (boatman_refuses(voyage)) return;
    pay_for_voyage(voyage, Hinichi());
    if (voyage.fare > 0) play_sound(GSD::SellAudio);
    GSD::LvLabelSet();
    start_chosen_stage();
    find_node("HUNEWND")->destroy();
  }

  void MenuClose() {
    forget_chosen_stage();
    play_sound(GSD::CanselAudio);
    MenuClose2();
  }

  // Destroys the button's parent, so the button must be a direct child of the window it closes.
  void MenuClose2() { node().parent()->destroy(); }
};

const auto kRegistered = component<HuneScript>("HuneScript")
                             .field("MENUNO", &HuneScript::MENUNO)
                             .handler("MenuOPEN", &HuneScript::MenuOPEN)
                             .handler("SelectBtn", &HuneScript::SelectBtn)
                             .handler("CONFIRM_OK", &HuneScript::CONFIRM_OK)
                             .handler("MenuClose", &HuneScript::MenuClose)
                             .handler("MenuClose2", &HuneScript::MenuClose2);

}  // namespace
