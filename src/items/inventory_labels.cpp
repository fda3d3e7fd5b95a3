#include "items/inventory_labels.h"

#include "core/player_upgrades.h"
#include "engine/scene.h"
#include "items/inventory.h"
#include "items/item_window.h"
#include "ui/messages.h"

// The inventories also work without a scene, as in the tools and the tests of rules; then nothing is shown.

void show_supply_full() {
  if (GSD::ITEMWND) ContinueObject::IWindowShow("Supply Inventory is full.");
}

void show_bag_full(int slot) {
  if (GSD::ITEMWND) ContinueObject::InstantText(GSD::DRNOT_MES.at(slot));
}

void show_matter_gem_count(int count) {
  const NodeRef label = GSD::ITEMWND ? GSD::ITEMWND->try_find("MATSTONE_VALUE") : NodeRef();
  if (label) label->set_text(std::to_string(count));
}

void show_piece_removed() {
  if (GSD::ITEMWND) SET_INVENTRY_SCRIPT::SETEQUIPINV(GSD::EQ_ELEM_GL, 0);
}

void show_bags_enlarged() {
  if (GSD::ITEMWND) SET_INVENTRY_SCRIPT::PositionSet(PLAYER_C::PL_INVSIZE);
}
