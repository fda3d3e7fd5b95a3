// A save in which no equipment bag has a free place.
#pragma once

#include "items/item_ids.h"
#include "support/prepared_save.h"

inline constexpr int kPiecesInFullBags = 60;

inline PreparedSave with_full_bags(PreparedSave save) {
  using namespace item;
  save.no_equipment().bag_size(10);
  for (const char* id : {kBronzeSword, kRags, kHatWithHoles, kLightning, kGoldBoots, kBattleTalentGuide}) {
    for (int i = 0; i < 10; ++i) save.piece(id);
  }
  return save;
}
