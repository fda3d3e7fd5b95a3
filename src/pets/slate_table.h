// What slates are made of: the two lists of name words, and the items that a cleared slate maze can pay.
// The tables are built once by the start-up and never change.
#pragma once

#include <string>
#include <vector>

#include "engine/art/sprite.h"
#include "engine/base/initial_values.h"

// One word of a slate's name.
struct CROWN_C {
  int CROWN_NO = 0;           // the word's index
  std::string CROWN_NAME;     // the word as shown
  std::string CROWN_GO = {};  // of a second word: the template name of its maze's background
};

// One row of the reward table. An item may stand in several rows; each is a chance of its own.
struct SLATE_ITEM_C {
  int SNO = 0;                 // the row's index
  std::string SLATE_ITEMNO;    // item id
  int SLATE_ITEMCOUNTMAX = 0;  // a draw gives from 1 to this many
  int SLATE_ITEMRATE = 0;      // lowest slate rate that can draw the row
};

namespace GSD {

inline constexpr int SLATE_ELEM_COUNTER = 20;  // words in each list, and slate pictures
inline constexpr int SLATE_LIMIT1 = 54;        // a first reward draw from this row on is drawn again
inline constexpr int SLATE_LIMIT2 = 72;        // a second reward draw from this row on is drawn again

inline std::vector<CROWN_C> CROWN_LIST_A_GL;          // the first name words
inline std::vector<CROWN_C> CROWN_LIST_B_GL;          // the second name words
inline std::vector<SLATE_ITEM_C> SLATE_ITEM_LIST_GL;  // the reward table

// Fills the three lists above.
void SLATESET();

inline std::vector<Sprite> SLATE_ICONLIST_GL;  // a slate's picture by its second word; filled by bind_pets_scene

inline const bool kSlateTableKept =
    keep_initial_values(CROWN_LIST_A_GL, CROWN_LIST_B_GL, SLATE_ITEM_LIST_GL, SLATE_ICONLIST_GL);

}  // namespace GSD
