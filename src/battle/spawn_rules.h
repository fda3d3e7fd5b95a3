// Which monster comes next, and when: a stage's candidates, the field count that calls its boss,
// and the wait between two monsters.
#pragma once

#include <span>
#include <vector>

#include "battle/battle_state.h"
#include "engine/base/initial_values.h"
#include "engine/base/random.h"
#include "world/monster_table.h"

namespace GSD {

inline std::vector<MOB_C> MOBC_LIST_GL;  // the monsters of the stage being played; its boss is the last
inline MOB_C MOBC_GL;                    // the row chosen by the last spawn

// Rebuilds MOBC_LIST_GL for the current stage or special area.
void MOBLIST_SET();

// The base seconds between two monsters.
constexpr float POPS_GET() { return MOBPOPUP; }

inline const bool kSpawnRulesKept = keep_initial_values(MOBC_LIST_GL, MOBC_GL);

}  // namespace GSD

namespace ContinueObject {

// The Contact Makers that count: those owned, at most 6.
int INTA_GET();

}  // namespace ContinueObject

// Seconds from a free field to the next monster. `bought` is PLAYER_C::PL_ADDPOP.
float spawn_interval(float bought, bool respawn_buff, bool world_sword);

// The field count that calls a boss: each Contact Maker takes 5 % off.
constexpr int boss_threshold(int boss_field, int contact_makers) {
  return (100 - 5 * contact_makers) * boss_field / 100;
}

// Whether the next monster of the stage being played is its boss.
bool boss_is_due(int contact_makers);

// The boss, or a regular monster at random; a boss who is alone always comes. Null when there is no candidate.
const MOB_C* choose_monster(std::span<const MOB_C> candidates, bool boss_due, Random& random);
