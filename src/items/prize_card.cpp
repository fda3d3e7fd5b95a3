/*
 * Fills the nodes of a prize card, either for a piece of equipment with its rank, stats and
 * effects, or for a stack with its count and a line of detail. Both public methods pass through
 * show_heading and then write the remaining lines. A line that does not apply is set to empty
 * text, since a node would otherwise keep what the previous prize left there.
 */
#include "items/prize_card.h"

#include <fmt/format.h>

#include <array>

#include "character/bonus_rules.h"
#include "engine/scene.h"
#include "equipment/equipment_labels.h"
#include "equipment/equipment_rules.h"
#include "items/item_icons.h"
#include "items/item_table.h"
#include "items/item_view.h"

namespace {

// The light behind the icon, by rank, in the colour of its frame.
constexpr std::array<Color, EQRANK::kCount> kRayColors = {
    {{0xa9, 0xae, 0xd0, 0x50}, {0x74, 0xc0, 0xff, 0xb0}, {0xff, 0xd9, 0x70, 0xe0}, {0xdc, 0x96, 0xff, 0xff}}};

std::string fixed_effect_text(const EQUIP_INV_C& piece) {
  const auto [option, value] = fixed_effect(piece);
  std::string text = GSD::RET_OPSTR(option, value);
  // Every plus sign goes, wherever it stands in the text; a text without one stays as it is.
  if (piece.AWAKE == 0 && value < 0) std::erase(text, '+');
  return text;
}

}  // namespace

NodeRef PrizeCard::part(const std::string& name) const { return window->find(prefix + name); }

void PrizeCard::show_heading(Sprite icon, std::string_view name, int rank, int star_count) const {
  window->find("g_img")->set_sprite(icon);
  // The index is not range-checked, so shown_rank has to return a value below EQRANK::kCount.
  window->find("Rays")->set_color(kRayColors[shown_rank(rank)]);
  part("elemimg")->set_sprite(rank_frame(rank));
  part("itemname")->set_text(name);
  style_name(part("itemname"), rank);
  show_stars(window->find(stars), star_count);
}

void PrizeCard::show_piece(const EQUIP_INV_C& piece, std::string_view stat_line) const {
  const ITEM_C& row = GSD::ITEMDIC.at(piece.ID);
  show_heading(item_icon(piece.ID), display_name(piece), piece.EQRANK, row.ITEM_RARE);
  part("rank")->set_text(GSD::RARESTRGET(piece.EQRANK));
  part("param")->set_text(stat_line);
  part("opori")->set_text("Fixed Effects" + colon + fixed_effect_text(piece));
  // Captions and nodes count from 1 and effects from 0: number 1 reads effect(0) and fills "op1".
  for (int number = 1; number <= EQUIP_INV_C::kEffectSlots; ++number) {
    const auto [option, value] = piece.effect(number - 1);
    const std::string line = fmt::format("Effect {}{}{}", number, colon, GSD::RET_OPSTR(option, value));
    show_effect(part(fmt::format("op{}", number)), line, option);
  }
  part("detail")->set_text("");
}

void PrizeCard::show_goods(Sprite icon, std::string_view name, int count, int star_count,
                           std::string_view detail) const {
  show_heading(icon, fmt::format("{} x {}", name, count), EQRANK::kCommon, star_count);
  // This list has to name each line that show_piece fills, except the detail, or a stack would
  // appear with an earlier piece's text.
  for (const char* line : {"rank", "param", "opori", "op1", "op2", "op3"}) part(line)->set_text("");
  part("detail")->set_text(detail);
}
