// Everything about a kill that bears on its drops: where it happened, what fell, and what the hero owns and has
// running. The drop rules read nothing else.
#pragma once

#include "world/stage_table.h"

struct Kill {
  int stage = 1;                 // 1 to 30 or kSpecialStage; in the Slate Maze the borrowed stage
  int area = area::kRetirement;  // an area::Number
  bool hidden_list = false;      // stays on when the player goes from the hidden stages to a special area
  int maze_fields = 0;           // the Infinite Maze's field counter
  bool boss = false;

  // The hero's stats.
  int material_drop = 0;
  int matter_hunter = 0;
  int gem_drop = 0;
  int chest_drop = 0;
  int rare_drop = 0;
  int legend_drop = 0;
  int luck = 0;
  bool negative_orvane = false;

  // His buffs.
  bool triple_material = false;
  bool extra_material = false;
  bool chest_buff = false;

  // His treasures.
  bool demons_watch = false;
  bool flashlight = false;
  bool holy_wing = false;
  bool void_sword = false;
  int telescopes = 0;

  // Whether the kill is shown: the burst of its materials has draws of its own, between those of the drops.
  bool shown = false;

  bool special() const { return stage == kSpecialStage; }
  bool hidden_stage() const { return hidden_list && !special(); }
};

struct MonsterStats;

// The kill of this monster on the stage being played.
Kill current_kill(const MonsterStats& monster);
