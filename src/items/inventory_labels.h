// What the inventory operations show on screen. They call these so that they need know nothing of the scene.
#pragma once

#include <array>

#include "ui/text_table.h"

namespace GSD {

// The "inventory is full" texts: one for each slot, then the supply and the others inventory.
inline constexpr std::array<const char*, 8> DRNOT_MES = {
    TEXT_C::ContinueObject_35, TEXT_C::ContinueObject_36, TEXT_C::ContinueObject_37, TEXT_C::ContinueObject_38,
    TEXT_C::ContinueObject_39, TEXT_C::ContinueObject_40, TEXT_C::ContinueObject_41, TEXT_C::ContinueObject_42};

}  // namespace GSD

// The info window "Supply Inventory is full.", with its touch guard on.
void show_supply_full();

// The toast GSD::DRNOT_MES[slot].
void show_bag_full(int slot);

// Writes the number of Matter Gems into the forge panel's label.
void show_matter_gem_count(int count);

// Redraws the open bag after its selected piece has been removed.
void show_piece_removed();

// Lays the item window's rows out again after the bags have grown.
void show_bags_enlarged();
