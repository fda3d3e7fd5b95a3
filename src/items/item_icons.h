// The pictures of items and the frames of the four ranks.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/art/sprite.h"
#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"

// The icon of one item id.
struct ITEM_ICON_C {
  NodeRef ICON_IMG;      // the picture "IC" + id of the item window's detail panel
  float ICON_WIDTH = 0;  // the size at which the inventory lists show it
  float ICON_HEIGHT = 0;
};

namespace GSD {

inline std::map<std::string, ITEM_ICON_C, std::less<>> ITEMICONDIC;  // by item id

inline const Sprite NULLSP;                   // the empty picture
inline Sprite RARESP, LEGESP, EPICSP;         // the frames of the three higher ranks
inline std::array<Sprite, 4> SPICON_LIST_GL;  // the frames by EQRANK

inline const bool kItemIconsKept = keep_initial_values(ITEMICONDIC, RARESP, LEGESP, EPICSP, SPICON_LIST_GL);

}  // namespace GSD

namespace ContinueObject {

// Puts a hidden picture of every item under "ITEMICONALL" and fills the tables above.
void ALLICONGET();

}  // namespace ContinueObject

// These need no scene. A frame is an opaque plate, drawn under the icon; a rank outside 0 to 3 is clamped.
Sprite item_icon(std::string_view item_id);
Sprite rank_frame(int rank);
Sprite currency_icon(int code);  // by COST_CODE, 0 to 7
