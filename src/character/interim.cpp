// Stand-ins that give way to the real functions as soon as those are linked.
#include "items/item_icons.h"
#include "items/item_window.h"

[[gnu::weak]] Sprite item_icon(std::string_view item_id) { return Sprite::named("item/" + std::string(item_id)); }
[[gnu::weak]] void SET_INVENTRY_SCRIPT::SETCONSUMEINV() {}
