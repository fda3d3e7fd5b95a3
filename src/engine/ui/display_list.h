// The drawn nodes, flattened from back to front with their places on the screen. Drawing, touch and the audit all
// read the same list, so what a player sees is what a finger meets. A node that plays no part in any of them, such as
// one that only holds a sound, is left out.
#pragma once

#include <vector>

#include "engine/scene/node.h"

inline namespace engine {

class ScrollView;

struct DisplayItem {
  Node* node = nullptr;
  Transform transform;  // from screen units about the node's centre to the screen
  Rect bounds;
  Rect clip = kScreenRect;
  ScrollView* scroller = nullptr;  // the list that it scrolls with
  Color tint;
  float glow = 0;
  float filled = 1;
  bool solid = false;  // a touch stops at it
  bool moving = false;
  bool transient = false;
};

using DisplayList = std::vector<DisplayItem>;

DisplayList build_display_list();
// The same into `list`, which keeps its memory: getting so much fresh memory for every frame costs more than filling
// it.
void build_display_list(DisplayList& list);

// The topmost item that stops a touch there. That is a modal window for any point that gets as far as it.
// With `scrolled`, the answer is as if that list were scrolled down by `further` more.
const DisplayItem* item_at(const DisplayList& list, Vec2 point, const ScrollView* scrolled = nullptr,
                           float further = 0);

// The index of the topmost modal item, before which nothing can be touched; 0 when there is none.
size_t first_reachable(const DisplayList& list);

}  // namespace engine
