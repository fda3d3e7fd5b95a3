// How a row of the monster table becomes a living monster: its level, its elite, hidden or slate variant,
// its stats and rewards, and how it and its name look.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/color.h"
#include "engine/base/random.h"
#include "world/monster_table.h"

namespace GSD {

inline constexpr float EXPCUTH = 0.7f;  // factor on every monster's experience

}  // namespace GSD

// Where the monster appears, and what about the hero bears on it.
struct Encounter {
  int lowest_level = 1;
  int level_bound = 1;  // levels stay below this, unless it equals the lowest
  int field = 1;        // the field counter
  bool special_area = false;
  bool material_island = false;
  bool hidden = false;  // the hidden list is on, and the place is one of the stage select's
  bool slate = false;
  int slate_level = 1;
  int slate_rate = 0;

  int hero_level = 1;
  int retirements = 0;
  int monster_hp_cut = 0;  // this and the three below are in percent
  int base_exp = 100;
  int extra_exp = 0;
  int extra_gold = 0;
  bool exp_boost = false;
  bool demons_watch = false;
};

// The encounter on the stage being played.
Encounter current_encounter();

// A monster on the field.
struct MonsterStats {
  int lv = 1;
  int fc = 0;                   // the field counter when it appeared
  int LvMargin = 0;             // how far its rolled level was above the hero's
  int MOBELEM = mob::kRegular;  // a mob::Kind
  int64_t NHP = 0;              // current HP
  int64_t MAXHP = 0;
  int ATK = 1;
  int DEF = 1;
  int HIT = 1;
  int AVOID = 1;
  float ATKSPD = 2;          // seconds between attacks
  float DMGCUT = 1;          // factor on the damage it takes
  int CRIT = 1;              // its critical chance, in percent
  int CRITM = 1;             // taken off the hero's critical chance
  int ATKELEM = mob::kNone;  // a mob::Special
  int ATKPER = 0;            // chance of the special, in percent
  int KOTEI = 0;             // fixed damage of each hit
  float DMGADD = 1;          // factor on its attack
  int64_t EXP = 1;           // experience for the kill
  int64_t GOLD = 1;          // gold for the kill
  bool mat100 = false;       // the Demon's Watch applies to its materials
  bool elite = false;

  Color tint;       // of its figure
  float scale = 1;  // of its figure
  std::string label;
  Color label_color;  // redder the further it is above the hero
};

MonsterStats set_up_monster(const MOB_C& row, const Encounter& encounter, Random& random);

// Heals a tenth of the maximum, and returns that tenth even when less was missing.
int64_t heal_monster(MonsterStats& monster);

// How full the HP bar is, in steps of a hundredth.
float hp_bar_share(const MonsterStats& monster);
