// What the boss of a special area pays the first time he falls.
#pragma once

#include <span>
#include <string_view>

#include "world/stage_table.h"

struct FirstClear {
  enum Prize { kItem, kGems, kOrbs };

  area::Number area;
  int flag;  // its entry of GSD::ROKUTEN_LIST
  Prize prize;
  int count;
  std::string_view item_id;  // for kItem
  const char* event;         // reported to the analytics, or null
  const char* message;
};

// Null for an area without such a reward.
const FirstClear* first_clear_of(int area_number);
std::span<const FirstClear> first_clears();
