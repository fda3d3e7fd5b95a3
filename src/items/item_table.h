// Every kind of item in the game, described once. Stacks, pieces, pools and windows hold only an id and look the row
// up here. The order of the rows matters: the merchant and some boxes draw a row by its position.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/initial_values.h"
#include "items/item_kinds.h"

// One row of the item table.
struct ITEM_C {
  std::string ITEM_ID;        // four digits with leading zeros
  std::string ITEM_NAME;      // display name
  int ITEM_RARE = 0;          // stars, 0 to 12; not the rank of an owned piece
  int ITEM_ELEM = 0;          // INV_KIND; one weapon holds 5, which keeps it out of monster drops
  int ITEM_EQ_ELEM = 0;       // EQ_SLOT; -1 on rows that are not equipment
  int ITEM_VALUE = 0;         // base main stat, or the amount a potion's text names
  int64_t ITEM_SELL = 0;      // gold for one; see kNotForSale
  std::string ITEM_DETAIL;    // description
  int ITEM_ROTEN = 0;         // stall flag; nothing reads it
  int ITEM_DESTROY = 0;       // discard flag; nothing reads it
  float ITEM_STRONG_ADD = 0;  // main stat gained per enhancement level
  bool ITEM_SC_FLG = false;   // may be put on the shortcut bar
  int ITEM_UQ_OPNO = 0;       // option number of the fixed effect; -1 on rows that are not equipment
  int ITEM_UQ_VALUE = 0;      // the fixed effect's value at awakening level 0
  int ITEM_UQ_VALUE2 = 0;     // at level 1
  int ITEM_UQ_VALUE3 = 0;     // at level 2
  int ITEM_UQ_VALUE4 = 0;     // at level 3
  float ITEM_SPD = 0;         // a weapon's attack interval in seconds; 1 on other rows
  int ITEM_DR_AREA = 0;       // lowest stage on which the piece drops
  int ITEM_DR_KEISU = 0;      // drop chance in 1/200

  bool is_equipment() const { return ITEM_EQ_ELEM != eq_slot::kNone; }
};

// Prices that are marks. A negative price also means "cannot be sold".
inline constexpr int64_t kNotForSale = 98765;  // cannot be sold, and the merchant never offers it
inline constexpr int64_t kDummyPrice = 65535;  // sells as usual, but the merchant never offers it

// Rows in the order they were added, with an index by id.
class ItemTable {
 public:
  // Throws if the id is taken.
  void add(ITEM_C row);

  // Null for an unknown id.
  const ITEM_C* find(std::string_view id) const;
  // Throws std::out_of_range, naming the id, if it is unknown.
  const ITEM_C& at(std::string_view id) const;
  bool contains(std::string_view id) const { return find(id) != nullptr; }

  std::span<const ITEM_C> rows() const { return rows_; }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  int size() const { return static_cast<int>(rows_.size()); }

 private:
  std::vector<ITEM_C> rows_;
  std::map<std::string, int, std::less<>> positions_;
};

namespace GSD {

inline ItemTable ITEMDIC;                    // the item table; never changes once built
inline std::vector<std::string> ITEMDIC_ID;  // its ids, in table order

// Table positions that bound the merchant's draws: other goods lie from the first up to the second, equipment from
// the second to the end. Both ranges take in a row that is not for sale at their edge.
inline constexpr int PAS_SYOUHI = 61;
inline constexpr int PAS_SONOTA = 106;

// Builds ITEMDIC, unless it is built already.
void ITEMSET();
// Fills ITEMDIC_ID from ITEMDIC.
void ITEMSETID();
// Whether an id, perhaps from a server or a save, is a row of the table.
bool ITEMSHOW(std::string_view itemid);
// Whether an option number, perhaps from a server or a save, is a row of the effect table.
bool OPBOOLCHECK(int opno);

inline const bool kItemTableKept = keep_initial_values(ITEMDIC, ITEMDIC_ID);

}  // namespace GSD
