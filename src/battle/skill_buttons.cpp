/*
 * Casts skills from the buttons and keeps the buttons' levels current. A cast passes its checks,
 * pays its TP and launches a named collider, at the monster for an attack or at the hero for a
 * support skill; the strike's effect follows when the monster's contact handler recognises that
 * name. The refresher polls the skill levels and redraws only buttons whose level has changed.
 * Both go through row_of, so a button and its cast use the same skill row.
 */
#include "battle/skill_buttons.h"

#include <fmt/format.h>

#include "battle/attack_object.h"
#include "battle/field_effects.h"
#include "battle/field_scene.h"
#include "battle/hero_avatar.h"
#include "character/skill_table.h"
#include "core/player_hero.h"
#include "core/run_state.h"
#include "engine/base/saturate.h"
#include "engine/scene.h"
#include "items/shortcut_bar.h"
#include "ui/countdown.h"
#include "ui/feedback.h"
#include "ui/messages.h"

namespace {

constexpr int kButtonsOfKind = 3;
constexpr Color kNotLearned = {51, 51, 51, 255};

// The normal attack, which is row 0 of its group, has no button.
int row_of(int selem, int sno) { return selem == skill::kAttackGroup ? sno + 1 : sno; }

// Attack button 0 reads row 1 and heal button 0 reads row 0. The .at() throws for a row outside
// the array.
int level_of(int selem, int sno) {
  return (selem == skill::kAttackGroup ? PLAYER_SLV_C::S_ATK_ARRAY : PLAYER_SLV_C::S_HL_ARRAY).at(row_of(selem, sno));
}

struct SkillPushScript final : Component {
  int SELEM = skill::kAttackGroup;  // or skill::kHealGroup
  int SNO = 0;                      // which of the group's three buttons

  // Every check comes before the TP is taken, so a refused cast costs nothing. Only attacks need
  // M_POPFLG; support skills can be cast without it. An unlearned skill is refused silently, while
  // stun and missing TP are explained to the player.
  void SkillPush() const {
    const bool attacks = SELEM == skill::kAttackGroup;
    if (attacks && !GSD::M_POPFLG) return;
    if (GSD::STAN_FLG) return ContinueObject::InstantText("Can't cast skills when stunned.");
    const int level = level_of(SELEM, SNO);
    if (level < 1) return;
    const int row = row_of(SELEM, SNO);
    const SKILL_DETAIL& detail = attacks ? SKILL_C::DETAIL_ATK_LIST.at(row) : SKILL_C::DETAIL_HL_LIST.at(row);
    // The cost grows with the level and is rounded down: 2.5 TP at level 3 costs 7. Having exactly
    // the cost is enough.
    const int shouhi = floor_int(detail.syouhitp * static_cast<float>(level));
    if (PLAYER_C::PL_NOW_TP < shouhi) return ContinueObject::InstantText("No enough TP.");

    PLAYER_C::PL_NOW_TP -= shouhi;
    attacks ? ColliderPut(ATKCOL_TAG::kStrikes[row]) : ColliderPPut(ATKCOL_TAG::kSupports[row]);
  }

  static void ColliderPut(std::string_view collidername) {
    launch_at_monster(collidername);
    swing_weapon();
    ContinueObject::CAMBND(effects_shown() ? 1 : 0);
    ContinueObject::OBJBND(GSD::PLANIM_GL);
  }

  static void ColliderPPut(std::string_view collidername) { launch_at_hero(collidername); }
};

// Keeps the skill and item buttons up to date while they are on screen.
class SkillShortCutUpdateScript final : public Component {
  static constexpr float MaxupTimes = 0.12f;
  Countdown upTimes;

  void on_enable() override { upTimes = {}; }

  void on_fixed_update(float seconds) override {
    if (!GSD::SETUP_FLG || !upTimes.repeats(seconds, MaxupTimes)) return;
    scs_change(skill::kAttackGroup, 0);
    // The attack buttons take entries 0 to 2 and the heal buttons 3 to 5, both in SHORTCUT_S_ARRAY
    // and in levels_shown_.
    scs_change(skill::kHealGroup, kButtonsOfKind);
    refresh_item_shortcuts();
  }

  // The three buttons of a group, which begin at entry `sno`.
  void scs_change(int selem, int sno) {
    for (int i = 0; i < kButtonsOfKind; ++i) {
      const int level = level_of(selem, i);
      // Stores the new level and compares the old one in a single step, so the text is formatted
      // only on a change.
      if (std::exchange(levels_shown_[sno + i], level) == level) continue;
      const SHORTCUT_C& button = GSD::SHORTCUT_S_ARRAY[sno + i];
      button.LV_COUNT_TXT->set_text(fmt::format("Lv.{}", level));
      button.ICON->set_color(level >= 1 ? Color() : kNotLearned);
    }
  }

  // Empty until first shown. Empty differs from level 0, so unlearned skills are drawn once as
  // well.
  std::array<std::optional<int>, 2 * kButtonsOfKind> levels_shown_;
};

const auto kButton = component<SkillPushScript>("SkillPushScript")
                         .field("SELEM", &SkillPushScript::SELEM)
                         .field("SNO", &SkillPushScript::SNO)
                         .handler("SkillPush", &SkillPushScript::SkillPush);
const auto kRefresher = component<SkillShortCutUpdateScript>("SkillShortCutUpdateScript");

}  // namespace

// The found node is used without a test, so the name must be that of a skill button in FIELD_GUI.
void push_skill_button(std::string_view name) { GSD::FIELD_GUI->find(name)->get<SkillPushScript>().SkillPush(); }
