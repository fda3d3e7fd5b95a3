#include "items/inventory_labels.h"

void show_supply_full() {}

void show_bag_full(int /*slot*/) {}

void show_matter_gem_count(int /*count*/) {}

void show_piece_removed() {}

void show_bags_enlarged() {}
