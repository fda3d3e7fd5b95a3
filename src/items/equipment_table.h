// The equipment rows of the item table: the models of every weapon, armor, helmet, pair of gloves or shoes, and
// accessory. Their order is part of the game, since boxes and the merchant draw rows by position.
#pragma once

#include <span>

#include "items/item_table.h"

// Slot by slot from weapons to accessories, then the three starter pieces.
std::span<const ITEM_C> equipment_rows();
