/*
 * Fills the Ability window and the window for spending points, and answers the presses on their
 * tabs. Each panel gets its texts as a list of labels, which write sets on the nodes under that
 * panel. The constants near the middle tie windows and handlers to their scene names while the
 * program starts. Every redraw of the status or skill panel ends in show_unspent_points, which
 * writes through STATUSPOINTGL, so STSET has to run before the first of them.
 */
#include "character/ability_window.h"

#include <fmt/format.h>

#include "battle/battle_state.h"
#include "character/ability_labels.h"
#include "character/point_rules.h"
#include "character/stat_rules.h"
#include "core/player_hero.h"
#include "core/player_settings.h"
#include "engine/scene.h"
#include "engine/ui/scroll_view.h"
#include "sdk/offers_state.h"
#include "ui/feedback.h"
#include "ui/screen.h"
#include "ui/sounds.h"
#include "ui/window_manager.h"

using namespace GSD;
using namespace PLAYER_C;
using namespace SET_PARAMETER_SCRIPT;

namespace {

struct PanelNames {
  const char* panel;
  const char* tab;
};

// By ability_panel::Mode.
constexpr PanelNames kPanels[] = {
    {"STATUSPANEL", "StatusTAB"}, {"SKILLPANEL", "SkillTAB"}, {"ACHIEVEPANEL", "RecordsTAB"}};

// The mode indexes kPanels unchecked, so it must lie from 0 to kCount - 1; MENUWNDSCALER tests its
// argument before coming here.
NodeRef panel(int mode) { return MENUWND->find(kPanels[mode].panel); }

void write(ability_panel::Mode mode, const PanelLabels& labels) {
  const NodeRef parent = panel(mode);
  for (const PanelLabel& label : labels) {
    const NodeRef node = parent->find(label.path);
    node->set_text(label.text);
    if (label.color) node->set_color(ColorGet(label.color));
  }
}

// Opens on the status panel whichever one was left showing, and MENUWNDSCALER plays the tab sound
// along the way.
void open_ability_window() {
  MENUWNDSCALER(ability_panel::kStatus);
  STATUS_VALUE_SET();
  MOVIEICONS2->set_active(ORBFLG);
  MENUWND->find("ZyoutaiI")
      ->set_text(fmt::format("{}{}", SlowTime > 0 ? "Slowed" : "", PoisonTime > 0 ? "Poisoned" : ""));
}

void open_points_window() {
  show_unspent_points();
  STATUS_AL_SET();
  show_status_batch(PL_SMAG_C);
}

struct StatusBtnScript : Component {
  void STBTN_CLICK() {
    MENUWNDSCALER(ability_panel::kStatus);
    ContinueObject::OBJBND(node());
    STATUS_VALUE_SET();
  }
};

void SKBTN_CLICK() {
  // skill_labels works damage out from ENDATK, so the present attack has to be stored before the
  // panel is drawn; the other way round it would show damage from an older value.
  ENDATK = NOW_STATUS_GET(Stat::kAttack);
  SKILL_VALUE_SET();
  MENUWNDSCALER(ability_panel::kSkills);
  show_skill_batch(PL_SKMAG_C);
}

struct AchieveBtnScript : Component {
  static void ZissekiSet() { write(ability_panel::kRecords, record_labels()); }

  void ACBTN_CLICK() {
    MENUWNDSCALER(ability_panel::kRecords);
    ContinueObject::OBJBND(node());
    ZissekiSet();
  }
};

// TABNO can be set through the field registered below. Page 1 shows ST_TAB01, and any other number
// shows ST_TAB02.
struct StatusPageChangeBtnScript : Component {
  int TABNO = 1;  // the page of the status panel that it shows

  void TabChange() {
    const bool first = TABNO == 1;
    const NodeRef status = panel(ability_panel::kStatus);
    status->child("ST_TAB01")->show(first);
    status->child("ST_TAB02")->show(!first);
    status->child("Page1BTN")->set_selected(first);
    status->child("Page2BTN")->set_selected(!first);
  }
};

const bool kAbilityWindow =
    scene_window({.name = "MENUWND", .node = &MENUWND, .fill = open_ability_window, .help = help::kAbility});
// Closing redraws the status panel, since points spent here change the stats that it shows.
const bool kPointsWindow = scene_window(
    {.name = "STATUSSETWND", .node = &STATUSSETWND, .fill = open_points_window, .closing = STATUS_VALUE_SET});

const auto kStatusTab =
    component<StatusBtnScript>("StatusBtnScript").handler("STBTN_CLICK", &StatusBtnScript::STBTN_CLICK);
const bool kSkillTab = handler("SkillBtnScript::SKBTN_CLICK", SKBTN_CLICK);
const auto kRecordsTab =
    component<AchieveBtnScript>("AchieveBtnScript").handler("ACBTN_CLICK", &AchieveBtnScript::ACBTN_CLICK);
const auto kPageTab = component<StatusPageChangeBtnScript>("StatusPageChangeBtnScript")
                          .field("TABNO", &StatusPageChangeBtnScript::TABNO)
                          .handler("TabChange", &StatusPageChangeBtnScript::TabChange);

}  // namespace

void GSD::MENUWNDSCALER(int mode) {
  play_sound(kirikaeAudio);
  // The sound has played by now even for a mode that is turned away. Past this test the mode is a
  // valid index into kPanels.
  if (mode < 0 || mode >= ability_panel::kCount) return;
  for (int each = 0; each < ability_panel::kCount; ++each) {
    panel(each)->show(each == mode);
    MENUWND->child(kPanels[each].tab)->set_selected(each == mode);
  }
  if (mode == ability_panel::kSkills) panel(mode)->child("ScrollView")->get<ScrollView>().scroll_to_top();
}

void SET_PARAMETER_SCRIPT::STSET() { STATUSPOINTGL = STATUSSETWND->find("StatusPoint"); }

void SET_PARAMETER_SCRIPT::STATUS_VALUE_SET() {
  write(ability_panel::kStatus, status_labels());
  show_unspent_points();
}

void SET_PARAMETER_SCRIPT::STATUS_AL_SET() {
  for (const BASE_S_C& allocation : BSLIST_GL) {
    // The name follows the SID, not the position in the list: kStr gives "STRV_AL".
    const std::string label = fmt::format("{}V_AL", base_stat::kNames[allocation.SID]);
    STATUSSETWND->find(label)->set_text(std::to_string(allocation.VALUE));
  }
}

void SET_PARAMETER_SCRIPT::SKILL_VALUE_SET() {
  write(ability_panel::kSkills, skill_labels());
  show_unspent_points();
}

namespace {

// The switch says what a tap on it gives: the next batch size.
void show_batch_switch(NodeRef button, int mode) {
  button->set_text(fmt::format("Use {}", batch_mode::label(batch_mode::next(mode))));
}

}  // namespace

// The plus buttons carry the batch in force while the switch carries the one after it, so both are
// written together from the same mode.
void show_status_batch(int mode) {
  SET_PARAMETER_SCRIPT::magsSet(batch_mode::label(mode));
  show_batch_switch(STATUSSETWND->find("StatusBatchBTN"), mode);
}

void show_skill_batch(int mode) {
  SET_PARAMETER_SCRIPT::magsSetS(batch_mode::label(mode));
  show_batch_switch(panel(ability_panel::kSkills)->find("SkillBatchBTN"), mode);
}

void SET_PARAMETER_SCRIPT::magsSet(std::string_view s) {
  for (const char* stat : base_stat::kNames)
    STATUSSETWND->find(fmt::format("{}Label/StatusPlusBTN2", stat))->set_text(s);
}

void SET_PARAMETER_SCRIPT::magsSetS(std::string_view s) {
  for (const NodeRef row : panel(ability_panel::kSkills)->child("ScrollView/Viewport/Content")->children()) {
    // Rows that have no batch button are passed over, hence try_child.
    if (const NodeRef button = row->try_child("lvupbtn2")) button->set_text(s);
  }
}

// Writes into both windows, so STATUSPOINTGL and MENUWND must be bound first. A dot goes out once
// its count is 0.
void show_unspent_points() {
  STATUSPOINTGL->set_text(std::to_string(PL_STATUSPOINT));
  MENUWND->child("SKILLPANEL/SP_ZAN")->set_text(std::to_string(PL_SKILLPOINT));
  // Each way to points that are waiting is marked with a dot.
  MENUWND->child("PointsBTN/Waiting")->show(PL_STATUSPOINT > 0);
  MENUWND->child("SkillTAB/Waiting")->show(PL_SKILLPOINT > 0);
}
