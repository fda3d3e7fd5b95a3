/*
 * Writes items and pieces into nodes that already exist in the markup, finding the children by
 * name. The small helpers each handle one part, such as the icon, stars, name style or effect
 * line, and the row and card functions combine them. Nodes are reused from one item to the next,
 * so a fill must also reset what the previous item left behind.
 */
#include "items/item_view.h"

#include <fmt/format.h>

#include "engine/scene.h"
#include "engine/ui/widgets.h"
#include "equipment/effect_table.h"
#include "equipment/equipment_labels.h"
#include "equipment/stat_labels.h"
#include "items/item_icons.h"
#include "items/item_table.h"

namespace {

constexpr Color kEquippedName{0x33, 0x80, 0x80};
constexpr Color kSpareName{0x33, 0x33, 0x33};
constexpr Color kEffect{0xa6, 0xe8, 0x8a};
constexpr Color kNoEffect{0xa4, 0xa8, 0xc8};

// The markup counts from 1, so slot 0 is "Effect1".
NodeRef effect_label(NodeRef card, int index) { return card->find(fmt::format("Effect{}", index + 1)); }

}  // namespace

void show_framed_icon(NodeRef frame, NodeRef icon, std::string_view item_id, int rank) {
  frame->set_sprite(rank_frame(rank));
  icon->set_sprite(item_icon(item_id));
}

void clear_framed_icon(NodeRef frame, NodeRef icon) {
  frame->set_sprite(rank_frame(EQRANK::kCommon));
  icon->set_sprite(GSD::NULLSP);
}

// All the stars are visited, not just the first ones: going from five stars to three has to hide
// numbers 3 and 4.
void show_stars(NodeRef gold_stars, int count) {
  for (int i = 0; i < GSD::GSTAR; ++i) gold_stars->child(fmt::format("SFLGMENT{}", i))->show(i < count);
}

void style_name(NodeRef label, int rank) {
  // The comparison uses the rank as shown_rank gives it, while the colour is looked up from the
  // rank passed in.
  const bool above_common = shown_rank(rank) > EQRANK::kCommon;
  Label& name = label->get<Label>();
  name.set_color(rank_color(rank));
  name.set_shadow(above_common);
  name.set_shimmer(above_common);
}

void show_effect(NodeRef label, std::string_view text, int option) {
  label->set_text(text);
  label->set_color(option == effect::kNone ? kNoEffect : kEffect);
}

void show_piece_row(NodeRef row, const EQUIP_INV_C& piece) {
  const NodeRef name = row->child("ItemName");
  name->set_text((piece.EQFLG ? "[E] " : "") + display_name(piece));
  name->set_color(piece.EQFLG ? kEquippedName : kSpareName);
  show_framed_icon(row->child("ItemRLIcon"), row->child("ItemIcon"), piece.ID, piece.EQRANK);
  row->child("ItemLockIcon")->show(piece.LOCKFLG);
}

void show_piece_card(NodeRef card, const EQUIP_INV_C& piece) {
  // Throws for an id that is not in the item table, before anything on the card has changed.
  const ITEM_C& row = GSD::ITEMDIC.at(piece.ID);
  show_framed_icon(card->find("Frame"), card->find("Icon"), piece.ID, piece.EQRANK);
  card->find("Name")->set_text(name_with_rank(piece));
  style_name(card->find("Name"), piece.EQRANK);
  show_stars(card->find("Stars"), row.ITEM_RARE);
  card->find("MainStat")->set_text(main_stat_line(piece));
  // Only weapons have an interval to show. Other pieces get an empty text, or the last weapon's
  // would remain.
  card->find("Speed")->set_text(row.ITEM_EQ_ELEM == eq_slot::kWeapon ? attack_interval_text(piece) : "");
  card->find("FixedEffect")->set_text(fixed_effect_line(piece));
  for (int i = 0; i < EQUIP_INV_C::kEffectSlots; ++i) {
    show_effect(effect_label(card, i), effect_line(piece, i), piece.effect(i).option);
  }
}

// Colours, shadow and shimmer are left as they were; show_piece_card sets them again at the next
// fill.
void clear_piece_card(NodeRef card) {
  clear_framed_icon(card->find("Frame"), card->find("Icon"));
  show_stars(card->find("Stars"), 0);
  for (const char* line : {"Name", "MainStat", "Speed", "FixedEffect"}) card->find(line)->set_text("");
  for (int i = 0; i < EQUIP_INV_C::kEffectSlots; ++i) effect_label(card, i)->set_text("");
}
