/*
 * Looks up the help windows in the scene, keeps each one's first showing behind a flag, and
 * answers the buttons inside them. bind_help_windows has to fill GSD::INFOLIST first, because
 * showing and closing both go through those handles. show_help_once raises a flag in memory only;
 * INFOCLOSE saves it, together with whatever the closing of that topic sets off.
 */
#include "ui/help_windows.h"

#include <fmt/format.h>

#include "core/new_game.h"
#include "core/player_progress.h"
#include "core/save_families.h"
#include "engine/base/initial_values.h"
#include "engine/scene.h"
#include "ui/feedback.h"
#include "ui/messages.h"
#include "ui/sounds.h"

namespace {

constexpr std::array kRejections = {
    "There's nothing we can do about it.\nJust accept the fate and agree!",
    "Excalibur didn't move at all!\nGive up already!",
    "No no! Reject is not an option!\nJust agree! Okay?",
    "Haven't you agreed?\nWe can't go on!",
    "You don't understand the situation here!",
    "Obviously, you can't push the Reject button!\nSo agree then! Hurry!",
    "Don't you see the glowing Agree button?\nDon't you feel the urge of pushing it?",
    "You do see the arrow, right?\nWhat are you waiting for then?",
    "You can push as many times as you want,\nbut it won't work!",
    "Oh damn!\nLooks like you have to agree now haha!",
    "The unbelievable power is stopping you from pushing the button!\nIt's God guiding you!",
    "No no no!\nAbsolutely no!",
    "It doesn't move? Why? It's simple! Excalibur is stuck in the Reject button!",
    "No matter what you do, it just won't do! You will have to agree!",
    "Please, don't. Your rejection is rejected!",
};

struct infoScript : Component {
  int INFONO = 0;  // the help window that this button closes

  void INFOCLOSE() {
    const SaveBatch batch;
    play_sound(GSD::HealAudio);
    // The next page opens directly and not through show_help_once, so its flag is neither read nor
    // raised here. Page 0 opens 1, page 1 opens 2, and page 2 ends the chain with finish_story.
    if (INFONO == help::kStory || INFONO == help::kContract) GSD::INFOLIST[INFONO + 1]->set_active(true);
    if (INFONO == help::kStarterKit) finish_story();
    if (INFONO == help::kPets) give_first_pet();
    PLAYER_C::FLG_SAVE();
    GSD::INFOLIST.at(INFONO)->set_active(false);
  }

  // The contract's Reject button, which gets a sword stuck in it.
  void OSSANGUARD() {
    node().hide();
    node().parent()->child("IFNGBTN2")->show();
    ContinueObject::CAMBND(0);
    play_sound(GSD::garasuAudio);
    ContinueObject::IWindowShow("It looks like Excalibur got stuck on the \"Reject\" button!");
  }

  void OSSANGUARD2() {
    // The line is picked before the counter moves, so the first press shows entry 0.
    ContinueObject::IWindowShow(kRejections[GSD::INFOTYABAN]);
    node().parent()->child("IFOKIMG")->show();
    // With 15 lines the index stops at 14, and from then on the last line repeats.
    GSD::INFOTYABAN = std::min<int>(GSD::INFOTYABAN + 1, kRejections.size() - 1);
  }
};

const auto kRegistered = component<infoScript>("infoScript")
                             .field("INFONO", &infoScript::INFONO)
                             .handler("INFOCLOSE", &infoScript::INFOCLOSE)
                             .handler("OSSANGUARD", &infoScript::OSSANGUARD)
                             .handler("OSSANGUARD2", &infoScript::OSSANGUARD2);

}  // namespace

void bind_help_windows() {
  for (int topic = 0; topic < help::kCount; ++topic) {
    // Runs from 0 to 13. Topic has no name for 11, but INFO11 is looked up and hidden like the
    // rest.
    GSD::INFOLIST[topic] = find_node(fmt::format("INFO{}", topic));
    GSD::INFOLIST[topic]->set_active(false);
  }
}

void show_help_once(int topic) {
  if (GSD::FLG_LIST.at(topic) != 0) return;
  // Raised before the window is closed, so a second call in the meantime does nothing.
  GSD::FLG_LIST[topic] = 1;
  GSD::INFOLIST.at(topic)->set_active(true);
}
