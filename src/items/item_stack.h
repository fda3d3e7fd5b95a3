// A stack is some number of one item. The two stack inventories, the merchant's stock and the save all hold these.
#pragma once

#include <string>

// A stack of supply items.
struct CONSUME_INV_C {
  std::string ID;  // item id
  int COUNTv = 0;  // how many

  bool operator==(const CONSUME_INV_C&) const = default;
};

// A stack of other items.
struct ITEM_INV_C {
  std::string IDs;  // item id
  int COUNTv = 0;   // how many

  bool operator==(const ITEM_INV_C&) const = default;
};

// Lets one template serve both kinds of stack.
inline const std::string& id_of(const CONSUME_INV_C& stack) { return stack.ID; }
inline const std::string& id_of(const ITEM_INV_C& stack) { return stack.IDs; }
