/*
 * Runs the stage window: which buttons are covered, which page shows, and which stage is chosen.
 * Filling the window empties the labels and dresses the buttons for the list in force; a click
 * sets the two stage numbers, writes the labels and marks the button, and the Go button then reads
 * that choice. The name label doubles as the record that something is chosen, so text and mark
 * must be set and cleared together. bind_stage_window has to run before the rest, as it finds the
 * labels.
 */
#include "world/stage_window.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/spawn_rules.h"
#include "core/player_hero.h"
#include "core/player_wallet.h"
#include "engine/base/initial_values.h"
#include "engine/scene.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/sounds.h"
#include "ui/window_manager.h"
#include "world/place_view.h"
#include "world/stage_mode.h"
#include "world/stage_rules.h"
#include "world/stage_start.h"
#include "world/stage_state.h"

namespace {

using namespace GSD;

constexpr int kPageCount = 3;
// Hidden rows store the same levels as their normal twins, so the window scales them: Deep Forest
// shows from 5 normally and from 50 when hidden.
constexpr int kHiddenLevelFactor = 10;

using GSD::STAGENAME_TEXT, GSD::STAGELV_VALUE_TEXT, GSD::STAGE_F_VALUE_TEXT, GSD::REVERSEBTN;
// The button now shown as selected, or empty. It is kept so that mark can unselect it.
NodeRef marked_button;

NodeRef part(std::string_view name) { return STAGEWND->find(name); }

// An empty reference means no choice: the hint replaces the details and Go is disabled.
void mark(NodeRef button) {
  // The old button is released before the new one is selected, so a second click on the same
  // button leaves it selected.
  if (marked_button) marked_button->set_selected(false);
  marked_button = button;
  if (button) button->set_selected(true);
  part("BottomWnd/Choice")->show(static_cast<bool>(button));
  part("BottomWnd/Hint")->show(!button);
  part("BottomWnd/StageGoBTN")->set_enabled(static_cast<bool>(button));
}

void show_page(int page) {
  // Clamping stops the page at both ends: from page 3, a step to 4 stays on 3.
  SPAGE_NO_GL = std::clamp(page, 1, kPageCount);
  for (int each = 1; each <= kPageCount; ++each) part(fmt::format("SPAGE{}", each))->show(each == SPAGE_NO_GL);
  part("PageNumber")->set_text(fmt::format("Page {} of {}", SPAGE_NO_GL, kPageCount));
}

void turn_page(int by) {
  play_sound(KeyInAudio);
  show_page(SPAGE_NO_GL + by);
}

// A covered button keeps its boss a secret.
void dress_button(const std::string& name, const STAGE_C& row, int stage, bool open) {
  const NodeRef button = part(name);
  // The cover is a separate node, named after the button with an h added: STAGE_5 and STAGE_5h.
  part(name + "h")->show(!open);
  button->child("Face")->show(open);
  if (!open) return;
  // For a normal stage both numbers are its own; for a special area they are 99 and the area's
  // number.
  show_place(button->child("Face/View"), stage, row.S_NO);
  button->child("Face/Cleared")->show(row.S_CLEAR_FLG == 1);
}

void dress_for_list(bool hidden) {
  part("back")->set_color(ColorGet(hidden ? "#678F9FFF" : "#FFFFFFFF"));
  part("STAGEOBJCT/SPECIAL")->show(!hidden);
  part("STAGEOBJCT/HiddenNote")->show(hidden);
  STAGEWND->child("Title")->set_text(hidden ? "Hidden Stages" : "Stages");
  REVERSEBTN->set_text(hidden ? "Show normal" : "Show hidden");
}

std::string boss_text(const STAGE_C& row, const MOB_C* boss) {
  if (!boss) return "A quiet place without monsters.";
  // A cleared stage shows no field goal, as in the field label.
  if (row.S_CLEAR_FLG == 1) return "Boss: " + boss->MOB_NAME;
  return fmt::format("Boss: {}, at field {}", boss->MOB_NAME,
                     boss_threshold(row.BOSS_POP_F, ContinueObject::INTA_GET()));
}

void fill_stage_window() {
  clear_stage_labels();
  dismiss_finger();
  // A debt hides the switch, but not on the hidden list, where a downloaded game in debt would have no way back.
  REVERSEBTN->set_active(PLAYER_C::PL_GOLD >= 0 || STAGE_REV_FLG != 0);
  ContinueObject::POPUPFLGSET();
  STAGE_HUTA_SETF();
  part("BottomWnd/StageGoBTN")->set_alpha(rng().real(0.87f, 1));
}

void REV_FUNC() {
  // The switch flips before the buttons are dressed, because stage_list_in_force reads it.
  STAGE_REV_FLG = STAGE_REV_FLG == 0 ? 1 : 0;
  ContinueObject::InstantText(STAGE_REV_FLG != 0 ? "Switched to Hidden Stage." : "Switched to Normal Stage.");
  // An old choice would now point to the same number in the other list.
  forget_chosen_stage();
  clear_stage_labels();
  STAGE_HUTA_SETF();
}

struct STAGE_BTN_SCRIPT : Component {
  int STAGE_NO = 0;    // 1 to 30, or kSpecialStage
  int STAGE_P_NO = 0;  // the special area, or 0

  void StageBtnClick() {
    // The numbers are stored before the row is looked up, since NOW_STAGE_GET works from them.
    STAGE_NO_GL = STAGE_NO;
    STAGE_SP_NO_GL = STAGE_P_NO;
    if (STAGE_NO <= kTownStage) return;
    const STAGE_C& row = NOW_STAGE_GET();
    // Special areas have no hidden twins, so their levels stay unscaled even if the switch is on.
    const bool hidden = STAGE_REV_FLG != 0 && !in_special_area();
    STAGENAME_TEXT->set_text(row.S_NAME + (row.S_CLEAR_FLG == 1 ? "[CLEAR]" : ""));
    STAGELV_VALUE_TEXT->set_text(enemy_level_text(row.LV_MIN * (hidden ? kHiddenLevelFactor : 1)));
    STAGE_F_VALUE_TEXT->set_text(fmt::format("Stage: {}", row.FIELD_CNT));
    part("BottomWnd/Choice/BossName")->set_text(boss_text(row, boss_of(STAGE_NO, STAGE_P_NO)));
    show_place(part("BottomWnd/Choice/View"), STAGE_NO, STAGE_P_NO);
    mark(node());
    play_sound(KeyInAudio);
  }
};

// Closing forgets the numbers only; the labels keep their text until the window is filled again.
const bool kWindow = scene_window({.name = "STAGEWND",
                                   .node = &STAGEWND,
                                   .fill = fill_stage_window,
                                   .closing = forget_chosen_stage,
                                   .help = help::kStages});
const bool kNextPage = handler("STAGE_PAGE_MOVE::PMOVE_R", ContinueObject::PMOVE_R);
const bool kPreviousPage = handler("STAGE_PAGE_MOVE::PMOVE_L", ContinueObject::PMOVE_L);
const bool kSwitch = handler("STAGE_PAGE_MOVE::REV_FUNC", REV_FUNC);
const auto kButton = component<STAGE_BTN_SCRIPT>("STAGE_BTN_SCRIPT")
                         .field("STAGE_NO", &STAGE_BTN_SCRIPT::STAGE_NO)
                         .field("STAGE_P_NO", &STAGE_BTN_SCRIPT::STAGE_P_NO)
                         .handler("StageBtnClick", &STAGE_BTN_SCRIPT::StageBtnClick);

const bool kStageWindowKept = keep_initial_values(marked_button);

}  // namespace

void ContinueObject::PMOVE_R() { turn_page(1); }
void ContinueObject::PMOVE_L() { turn_page(-1); }
void ContinueObject::DEFAULTPAGE() { show_page(1); }

void GSD::STAGE_HUTA_SETF() {
  const std::vector<STAGE_C>& list = stage_list_in_force();
  for (const STAGE_C& row : list) {
    const std::string name = fmt::format("STAGE_{}", row.S_NO);
    // Openness comes from the clears in the list in force, so progress on the hidden stages is
    // separate from the normal ones.
    dress_button(name, row, row.S_NO, stage_is_open(list, row.S_NO));
    // The name comes from the normal list so that a hidden stage's button lacks the suffix. This
    // relies on both lists having the same length.
    part(name)->child("Face/Name")->set_text(STAGE_LIST_GL[row.S_NO - 1].S_NAME);
  }
  for (int number = 1; number <= STAGE_SP_COUNTER; ++number) {
    const std::string name = fmt::format("SP_{}", number);
    // Special areas open by the player's level, not by clears.
    dress_button(name, STAGE_SP_LIST_GL[number - 1], kSpecialStage, PLAYER_C::PL_LV >= level_to_open(number));
    part(name + "h/Text")->set_text(fmt::format("Level {}", level_to_open(number)));
  }
  dress_for_list(STAGE_REV_FLG != 0);
}

// STAGEWND must already be set, as part searches inside it.
void bind_stage_window() {
  STAGENAME_TEXT = part("BottomWnd/StageName");
  STAGELV_VALUE_TEXT = part("BottomWnd/StageLvValue");
  STAGE_F_VALUE_TEXT = part("BottomWnd/StageFieldValue");
  REVERSEBTN = part("REVERSEBTN");
  ContinueObject::DEFAULTPAGE();
}

bool stage_is_chosen() { return !STAGENAME_TEXT->text().empty(); }

void clear_stage_labels() {
  for (const NodeRef label : {STAGENAME_TEXT, STAGELV_VALUE_TEXT, STAGE_F_VALUE_TEXT}) label->set_text("");
  mark({});
}
