// Passy the merchant on 2F: his window, and the panel in which the day's stock is laid out and sold.
#pragma once

#include "engine/scene/node_ref.h"

struct PASSY_C;

namespace ContinueObject {

// Rolls and lays out the day's stock when one is due. With `Reset` it only reloads the day of the last stock.
void PASSYSET(bool Reset);

}  // namespace ContinueObject

// Adds a row to the goods panel's list.
void add_stock_row(NodeRef list, const PASSY_C& stock);

// Colours the rows' prices by what can be paid now, and says so when no row is left.
void refresh_stock();
