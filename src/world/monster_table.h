// Every monster the game can spawn, as the numbers from which the battle makes a living one.
// A monster's figure is the art catalogue's entry "monster/" + its id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/initial_values.h"

namespace mob {

enum Kind : int { kRegular = 0, kBoss = 2 };

// What a monster's special attack does.
enum Special : int {
  kNone = 0,
  kPoison = 1,
  kStun = 2,
  kHeal = 3,  // heals itself by a tenth
  kSlow = 4,
  kPoisonStun = 5,
  kPoisonSlow = 6,
  kPlague = 7,   // poison, stun and slow; in mazes and on islands even when the blow misses
  kFlurry = 8,   // five more blows of the same damage
  kCounter = 9,  // strikes back at the hero's normal attack
  kCurse = 10,
  kDoom = 11,   // poison, stun, slow and curse
  kParry = 15,  // turns the hero's blows aside
};

}  // namespace mob

// The fields are in the order of the table's columns.
struct MOB_C {
  std::string MOB_ID;  // "M_" and a number; a boss has "M_B"
  std::string MOB_NAME;
  int MOB_ELEM = mob::kRegular;  // a mob::Kind
  int64_t MOB_BASE_HP = 0;       // hit points at level 0
  int64_t MOB_HP = 0;            // hit points a level
  int MOB_ATK = 0;
  int MOB_DEF = 0;
  int MOB_HIT = 0;
  int MOB_AVOID = 0;
  int MOB_CRITICAL = 0;           // its critical chance, in percent
  int MOB_CRITICAL_MINUS = 0;     // taken off the hero's critical chance, in tenths of a percent
  float MOB_DAMAGE_CUT = 1;       // factor on the damage it takes
  float MOB_ATK_SPD = 0;          // seconds between attacks
  int MOB_KOTEI_DMG = 0;          // fixed damage added to each of its hits
  int MOB_ATK_ELEM = mob::kNone;  // a mob::Special
  int MOB_ATK_PER = 0;            // chance of the special, in percent
  float MOB_DMG_ADD = 1;          // factor on its attack
  int64_t MOB_EXPBASE = 0;        // experience at level 0
  int64_t MOB_EXP = 0;            // experience a level
  int64_t MOB_GOLD = 0;
  int MOB_AREA = 0;     // its stage, or kSpecialStage
  int MOB_AREA_SP = 0;  // its special area, or 0

  bool operator==(const MOB_C&) const = default;

  bool is_boss() const { return MOB_ELEM == mob::kBoss; }
  std::string figure_id() const { return "monster/" + MOB_ID; }
};

namespace GSD {

inline std::vector<MOB_C> MOBDIC;  // every monster; the bosses come last

inline const bool kMonsterTableKept = keep_initial_values(MOBDIC);

}  // namespace GSD

namespace STAGE_Static {

// Fills GSD::MOBDIC.
void MOBGET();

}  // namespace STAGE_Static
