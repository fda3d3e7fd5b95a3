// What the slate list and the creation window share.
#pragma once

#include <string>
#include <string_view>

#include "engine/art/sprite.h"
#include "engine/scene/component.h"
#include "pets/owned_slates.h"

// On the rows of the slate list, and on the creation window's plus and minus buttons.
struct SekibanScript : Component {
  enum Ingredient { kFragments, kGlue };

  int SCROLLNO = 0;                 // index of the row's slate
  Ingredient SL_ELEM = kFragments;  // the amount that a button changes

  void ITEM_TAP();
  void SL_PLUS();
  void SL_MINUS();
};

// "Lower ThinSlate Lv.20", or with a `gap` before the number.
std::string slate_title(const SLATE_C& slate, std::string_view gap = "");

Sprite slate_icon(const SLATE_C& slate);
