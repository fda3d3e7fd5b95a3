// What lies in a chest that a monster dropped. The drop fills in the piece; the drop window adds the bonus
// (chest_bonus in sale_rules.h).
#pragma once

#include <cstdint>
#include <string>

struct CHESTBUFF_C {
  std::string ITEM_ID;   // the piece's row of the item table
  int ITEM_RARE = 0;     // its rank, not the row's stars
  int ITEM_ELEM = 0;     // INV_KIND; a filled chest always holds equipment
  int ITEM_PVALUE = 0;   // plus value
  int ITEM_COUNT = 0;    // never used
  int ITEM_OP1 = 0;      // option number of the first effect
  int ITEM_OP2 = 0;      // of the second
  int ITEM_OP3 = 0;      // of the third
  int ITEM_OP1_V = 0;    // value of the first effect
  int ITEM_OP2_V = 0;    // of the second
  int ITEM_OP3_V = 0;    // of the third
  int64_t D_F_GOLD = 0;  // bonus gold
  int D_F_MAT = 0;       // bonus material
  int D_F_ORVANE = 0;    // bonus Orvane Gems
  int D_F_MATELEM = 0;   // the piece's slot, which names the material
};
