// The passing state of a fight: spawning, death, ailments and timed buffs. None of it is saved.
#pragma once

#include <array>

#include "engine/base/initial_values.h"

namespace buff {

// Buffs of support skills and charms: indexes of HEAL_TIME, and of HEAL_FLG too.
enum Support : int { kProtect, kHaste, kRespawn, kChest, kTripleMaterial, kReward, kSupportCount };

// Buffs of juices: indexes of POSION_TIME.
enum Juice : int { kAttackSpeed, kCritical, kDamage, kLifeSteal, kExtraMaterial, kJuiceCount };

inline constexpr int kSlotCount = int{kSupportCount} + int{kJuiceCount};
inline constexpr int kTicks = 61;  // what starting a buff sets its count to; a tick is about a second

// A buff's place in HEAL_FLG and among the icons on screen.
constexpr int slot_of(Support support) { return support; }
constexpr int slot_of(Juice juice) { return int{kSupportCount} + int{juice}; }

}  // namespace buff

namespace ailment {
enum Id : int { kPoison, kStun, kSlow, kCurse, kCount };  // the order of the hero's ailment icons
}

namespace GSD {

inline bool M_POPFLG = false;               // a monster is alive on the field
inline constexpr float MOBPOPUP = 1.0f;     // base seconds between two monsters
inline bool WAIT_FLG_GL = false;            // the spawner waits
inline bool STAGE_C_LOADINGFLG_GL = false;  // the stage's background is loading

inline int ENDATK = 0;                    // the attack stat that the current blow is worked out from
inline int ASSLT = 0;                     // Shocking Shot counter; no rule reads it
inline int ASSLTBUFF = 0;                 // its scratch copy, zeroed on leaving a stage or opening the items
inline bool EF_FLG_GL = true;             // attack effects may be shown
inline bool FLG007 = false;               // the attack interval is at its floor, too quick for the attack effect
inline bool DEAD_FLG = false;             // the hero is dead
inline int DEAD_TIME = 0;                 // seconds until the hero revives
inline constexpr int DEAD_TIME_MAX = 20;  // where that countdown starts

inline int PoisonTime = 0;         // ticks of poison left
inline int StanTime = 0;           // ticks of stun left
inline int SlowTime = 0;           // ticks of slowness left
inline int RevTime = 0;            // ticks of curse left
inline int MobStanTime = 0;        // ticks of the monster's stun left
inline bool POISON_FLG = false;    // the hero is poisoned
inline bool STAN_FLG = false;      // the hero is stunned
inline bool SLOW_FLG = false;      // the hero is slowed
inline bool REV_FLG = false;       // the hero is cursed
inline bool MOB_STAN_FLG = false;  // the monster is stunned

inline std::array<int, buff::kSupportCount> HEAL_TIME = {};  // ticks left, by buff::Support
inline std::array<int, buff::kJuiceCount> POSION_TIME = {};  // ticks left, by buff::Juice
inline std::array<bool, buff::kSlotCount> HEAL_FLG = {};     // up from a buff's first tick on, by buff::slot_of

inline const bool kBattleStateKept =
    keep_initial_values(M_POPFLG, WAIT_FLG_GL, STAGE_C_LOADINGFLG_GL, ENDATK, ASSLT, ASSLTBUFF, EF_FLG_GL, FLG007,
                        DEAD_FLG, DEAD_TIME, PoisonTime, StanTime, SlowTime, RevTime, MobStanTime, POISON_FLG, STAN_FLG,
                        SLOW_FLG, REV_FLG, MOB_STAN_FLG, HEAL_TIME, POSION_TIME, HEAL_FLG);

}  // namespace GSD
