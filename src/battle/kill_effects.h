// What a kill shows and plays: the reward numbers, the icons of the loot and the knock-down.
// Light mode leaves out all of it, except the numbers when their display option is on.
#pragma once

#include "battle/drop_rules.h"
#include "battle/reward_rules.h"
#include "engine/base/geometry.h"

void show_reward(const Reward& reward);
void show_loot(const Loot& loot);
void show_knock_down();

// Somewhere on the ground before the monster, in screen units.
Vec2 chest_point();
