// The buttons that spend Ability Points and Skill Points, and the two that change the size of a batch.
#include "character/ability_window.h"
#include "character/point_rules.h"
#include "core/player_settings.h"
#include "core/save_families.h"
#include "engine/scene.h"
#include "ui/feedback.h"
#include "ui/messages.h"
#include "ui/sounds.h"

namespace {

using namespace ContinueObject;
using namespace PLAYER_C;
using namespace SET_PARAMETER_SCRIPT;

// A button with this count buys a batch, whatever size is chosen.
constexpr int kBatchButton = 10;

// One button for one base stat. Any CNT other than 10 buys a single step, whereas the skill button
// takes its Count literally.
struct StatusLvUpScript : Component {
  base_stat::Id SNO = base_stat::kStr;
  int CNT = 1;

  void UP() {
    const int steps = CNT == kBatchButton ? batch_mode::steps(PL_SMAG_C) : 1;
    const int spent = spend_status_points(SNO, steps);
    // Both branches can run on one press: with 40 points and a batch of 100, 40 are spent, the
    // shortage is reported and the success feedback still plays.
    if (spent < steps) InstantText("No enough Ability Points.");
    if (spent > 0) {
      play_sound(GSD::LAC_GL);
      OBJBND(GSD::STATUSPOINTGL);
      OBJBND(node());
      PUpInstantText();
    }
    STATUS_AL_SET();
    STATUS_VALUE_SET();
  }
};

// One button for one skill, found by its group and row.
struct SkillLvUpScript : Component {
  skill::Group SKILL_ELEM = skill::kAttackGroup;
  int SKILL_NO = 0;  // the skill's row in its group
  int Count = 1;

  void SkillLvUp() {
    // The skill's rank is the price of each level, so a batch of 10 at rank 3 needs 30 points.
    const int SKILL_NANIDO = skill_detail(SKILL_ELEM, SKILL_NO).rank;
    const int steps = Count == kBatchButton ? batch_mode::steps(PL_SKMAG_C) : Count;
    const SkillPurchase purchase = spend_skill_points(SKILL_ELEM, SKILL_NO, SKILL_NANIDO, steps);
    if (purchase.levels > 0) {
      play_sound(GSD::SLAC_GL);
      OBJBND(node());
      LvUpInstantText();
    }
    // The cap is reported even after a partial success: three levels below it, a batch of 10 buys
    // three and then shows this message. Running out of points is reported only if nothing was
    // bought.
    if (purchase.end == SkillPurchase::End::kMaxLevel) {
      play_sound(GSD::NotAudio);
      InstantText("Max Level.");
    } else if (purchase.levels == 0) {
      InstantText("No enough Skill Points.");
    }
    SKILL_VALUE_SET();
  }
};

// `mode` refers to the player's own setting, so the change is in place before the save, and the
// new value is returned for the label to show. Stats and skills keep separate batch sizes.
int advance_batch(int& mode) {
  mode = batch_mode::next(mode);
  PL_SML_SAVE();
  return mode;
}

const auto kStatusButton = component<StatusLvUpScript>("StatusLvUpScript")
                               .field("SNO", &StatusLvUpScript::SNO)
                               .field("CNT", &StatusLvUpScript::CNT)
                               .handler("UP", &StatusLvUpScript::UP);
const auto kSkillButton = component<SkillLvUpScript>("SkillLvUpScript")
                              .field("SKILL_ELEM", &SkillLvUpScript::SKILL_ELEM)
                              .field("SKILL_NO", &SkillLvUpScript::SKILL_NO)
                              .field("Count", &SkillLvUpScript::Count)
                              .handler("SkillLvUp", &SkillLvUpScript::SkillLvUp);
const bool kStatusBatch = handler("sMagChange::ChangeFunc", [] { show_status_batch(advance_batch(PL_SMAG_C)); });
const bool kSkillBatch = handler("sMagChange::ChangeSkillFunc", [] { show_skill_batch(advance_batch(PL_SKMAG_C)); });

}  // namespace
