/*
 * Decides what spawns and when. MOBLIST_SET collects the candidates of the current place,
 * boss_is_due compares the field count with the boss's threshold, and choose_monster picks from
 * the candidates by that answer; spawn_interval gives the wait.
 */
#include "battle/spawn_rules.h"

#include <algorithm>

#include "items/inventory.h"
#include "items/item_ids.h"
#include "world/stage_state.h"

namespace {

constexpr int kMostContactMakers = 6;
constexpr float kRespawnBuffSaving = 0.26f;
constexpr float kWorldSwordSaving = 0.09f;
constexpr float kShortestInterval = 0.1f;

}  // namespace

// Keeps the order of MOBDIC, on which choose_monster depends to find the boss last.
void GSD::MOBLIST_SET() {
  MOBC_LIST_GL.clear();
  for (const MOB_C& row : MOBDIC) {
    const bool lives_here = in_special_area() ? row.MOB_AREA_SP == STAGE_SP_NO_GL : row.MOB_AREA == STAGE_NO_GL;
    if (lives_here) MOBC_LIST_GL.push_back(row);
  }
}

int ContinueObject::INTA_GET() { return std::min(GSD::OTHERITEM_COUNT_CHECK(item::kContactMaker), kMostContactMakers); }

float spawn_interval(float bought, bool respawn_buff, bool world_sword) {
  float interval = GSD::POPS_GET() - bought;
  if (respawn_buff) interval -= kRespawnBuffSaving;
  if (world_sword) interval -= kWorldSwordSaving;
  // However many savings add up, a tenth of a second remains.
  return std::max(interval, kShortestInterval);
}

bool boss_is_due(int contact_makers) {
  const STAGE_C& played = NOW_STAGE_GET();
  // A slate battle counts on its own row, but is as long as the stage whose monsters it borrows.
  const int boss_field = in_slate_battle() ? current_normal_row().BOSS_POP_F : played.BOSS_POP_F;
  if (in_special_area() && GSD::STAGE_SP_NO_GL == area::kMaterialIsland) contact_makers = 0;
  // A cleared stage calls no boss. With a boss field of 200, six Contact Makers lower the
  // threshold to 140.
  return played.S_CLEAR_FLG == 0 && played.FIELD_CNT >= boss_threshold(boss_field, contact_makers);
}

const MOB_C* choose_monster(std::span<const MOB_C> candidates, bool boss_due, Random& random) {
  if (candidates.empty()) return nullptr;
  const auto boss = std::ranges::find_if(candidates, &MOB_C::is_boss);
  if (boss_due && boss != candidates.end()) return &*boss;
  // Draws only from the entries before the boss, or from all when there is none. The pointer leads
  // into the candidates, so it must not be used after their list is rebuilt.
  return &candidates[random.below(0, static_cast<int>(boss - candidates.begin()))];
}
