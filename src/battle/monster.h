// The one monster on the field: it attacks on its timer, takes the hero's strikes and dies.
// Its numbers are those of MonsterStats.
#pragma once

#include <string>

#include "battle/monster_rules.h"
#include "character/skill_levels.h"
#include "engine/scene/component.h"

class MobMainScript : public Component, public MonsterStats {
 public:
  MOB_C mobc;            // the row that it was made from
  bool DeadFlg = false;  // its death has been dealt with

  // Pays the rewards, rolls the drops, counts the field and destroys the node. Acts once.
  void Dead();

  void on_start() override;
  void on_update(float seconds) override;
  void on_fixed_update(float seconds) override;
  void on_contact(Node& other) override;
};
