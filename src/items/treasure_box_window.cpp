/*
 * Opens a treasure box and shows its prize in the result window. open_treasure_box has open_box
 * draw and give the prize, then raises the touch guard and hands the contents to the card display
 * for that kind of prize. The window's OK button ends in close_result, which lowers the guard
 * again.
 */
#include "items/treasure_box_window.h"

#include "core/material_names.h"
#include "engine/scene.h"
#include "equipment/stat_labels.h"
#include "items/item_icons.h"
#include "items/item_table.h"
#include "items/prize_card.h"
#include "ui/feedback.h"
#include "ui/screen.h"
#include "ui/sounds.h"
#include "ui/window_manager.h"

namespace {

// Built anew for each prize, so it takes the node that GATYAWINDOW_GL refers to at that moment.
PrizeCard card() { return {GSD::GATYAWINDOW_GL, "g_", "G_GoldStarOBJ", ": "}; }

void ResultShow(const EQUIP_INV_C& piece) { card().show_piece(piece, main_stat_line(piece)); }

void ResultShowStone(const ItemPrize& items) {
  const ITEM_C& row = GSD::ITEMDIC.at(items.id);
  card().show_goods(item_icon(items.id), row.ITEM_NAME, items.count, row.ITEM_RARE, row.ITEM_DETAIL);
}

// A material gets the fixed rarity 1 and one shared description; its kind picks both the icon and
// the name.
void ResultShowMat(const MaterialPrize& material) {
  card().show_goods(currency_icon(material.kind), kMaterialNames.at(material.kind), material.count, 1,
                    "Used to enhance, forge and trade.");
}

void close_result() {
  GSD::GuardOFF();
  GSD::GATYAWINDOW_GL->set_active(false);
}

const bool kWindow = scene_window({.name = "GATYAWindow", .node = &GSD::GATYAWINDOW_GL});
const bool kOk = handler("GatyaWindowOK::OK", close_result);

}  // namespace

std::variant<BoxPrize, FullInventory> open_treasure_box(BoxKind kind) {
  const std::variant<BoxPrize, FullInventory> opened = open_box(kind, rng());
  // A refusal returns before GuardON: no window opens, so no OK button could lower the guard.
  if (std::holds_alternative<FullInventory>(opened)) return opened;
  const BoxPrize& prize = std::get<BoxPrize>(opened);
  GSD::GuardON();
  GSD::GATYAWINDOW_GL->set_active(true);
  GSD::GATYAWINDOW_GL->find("g_tokusyou")->show(prize.special);
  // The variant holds one alternative, so exactly one of these three tests succeeds.
  if (const auto* piece = std::get_if<EQUIP_INV_C>(&prize.contents)) ResultShow(*piece);
  if (const auto* items = std::get_if<ItemPrize>(&prize.contents)) ResultShowStone(*items);
  if (const auto* material = std::get_if<MaterialPrize>(&prize.contents)) ResultShowMat(*material);
  ContinueObject::OBJBND(GSD::GATYAWINDOW_GL);
  play_sound(GSD::EqGetClip);
  return opened;
}

bool is_supply_prize(const BoxPrize& prize) {
  const auto* items = std::get_if<ItemPrize>(&prize.contents);
  return items && GSD::ITEMDIC.at(items->id).ITEM_ELEM == inv_kind::kSupply;
}
