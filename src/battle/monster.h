// The one monster on the field: it attacks on its timer, takes the hero's strikes and dies.
// Its numbers are those of MonsterStats.
#pragma once

#include <string>

#include "battle/monster_rules.h"
#include "character/skill_levels.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "ui/countdown.h"

class MobMainScript : public Component, public MonsterStats {
 public:
  MOB_C mobc;            // the row that it was made from
  bool DeadFlg = false;  // its death has been dealt with

  // Pays the rewards, rolls the drops, counts the field and destroys the node. Acts once.
  void Dead();

 private:
  // monster.cpp: it appears and attacks.
  void on_start() override;
  void on_update(float seconds) override;
  void on_fixed_update(float seconds) override;
  void take_shape();
  void GAGE_CHANGE() const;
  void SetShowHeal();
  void choose_special();
  void ATTACK();
  void ColliderShow(const std::string& collidername) const;
  Routine AttackCounter();

  // monster_wounds.cpp: it takes the hero's strikes.
  void on_contact(Node& other) override;
  void roll_stun(skill::AttackRow kind) const;
  Routine AttackIE(skill::AttackRow kind, bool may_counter);
  bool uses_special(mob::Special special) const;
  void take_blow(skill::AttackRow kind, int blow, int blows, bool may_counter);
  void DamageShow(double dmg, bool cflg, int cnt);
  void show_fall() const;

  bool SetupF = false;           // set up; until then nothing can strike it
  float ATKSPDBUFF = 2;          // seconds to its next attack
  int atkelembuff = mob::kNone;  // the special of its present attack
  int atkcountelem = 1;          // hits of an attack
  int atkbuff = 0;               // the damage of one hit of its present attack
  std::string ATKSTRINGBUFF;     // that attack's record, the name of what it launches
  Vec2 MyVec2;                   // its place, to which a lunge and the return each second bring it back
  float END_DP = 1, STR_DP = 1;  // the hero's damage factors when his last strike arrived
  Countdown ftime{1};            // seconds until it is put back in its place
  NodeRef mobimg;                // its picture
};
