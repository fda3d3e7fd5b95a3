// The card on which the drop window and the treasure box's window show what was found: the <prize-card> of
// assets/items/prize_card.xml. Its nodes are named with the window's prefix.
#pragma once

#include <string>
#include <string_view>

#include "engine/art/sprite.h"
#include "engine/scene/node_ref.h"

struct EQUIP_INV_C;

struct PrizeCard {
  NodeRef window;
  std::string prefix;  // of the nodes' names
  std::string stars;   // the name of the row of stars
  std::string colon;   // what follows a line's caption

  void show_piece(const EQUIP_INV_C& piece, std::string_view stat_line) const;
  // A stack of items or materials, with a line of text in place of the effects.
  void show_goods(Sprite icon, std::string_view name, int count, int star_count, std::string_view detail) const;

 private:
  NodeRef part(const std::string& name) const;
  void show_heading(Sprite icon, std::string_view name, int rank, int star_count) const;
};
