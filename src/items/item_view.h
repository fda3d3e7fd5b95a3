// Showing an item or a piece in any window: fills the markup pieces of assets/items/pieces.xml.
#pragma once

#include <string_view>

#include "engine/scene/node_ref.h"

struct EQUIP_INV_C;

// The two pictures of an <item-slot>. An item that is not equipment has rank 0.
void show_framed_icon(NodeRef frame, NodeRef icon, std::string_view item_id, int rank = 0);
// An empty Common frame.
void clear_framed_icon(NodeRef frame, NodeRef icon);

// Shows the first `count` stars of a <stars>; `gold_stars` is the node that holds "SFLGMENT0" to "SFLGMENT11".
void show_stars(NodeRef gold_stars, int count);

// Gives a name label its rank's colour, and above Common a shadow and a shimmer.
void style_name(NodeRef label, int rank);

// Writes an effect line, dimmed when the option is "None".
void show_effect(NodeRef label, std::string_view text, int option);

// Fills a <piece-row>: "ItemName" with "[E] " and its colour, "ItemIcon", "ItemRLIcon" and "ItemLockIcon".
void show_piece_row(NodeRef row, const EQUIP_INV_C& piece);

// Fills a <piece-card>, or whatever holds the same children: icon, name with rank tag, stars, main stat, attack
// interval and the four effect lines.
void show_piece_card(NodeRef card, const EQUIP_INV_C& piece);
void clear_piece_card(NodeRef card);

namespace GSD {

inline constexpr int GSTAR = 12;  // stars in a row of stars

}  // namespace GSD
