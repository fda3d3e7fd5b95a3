// The numbers, words and effects that play over a fight. Each removes itself within a second.
// Light mode leaves most of them out, and never changes what happens.
#pragma once

#include <string_view>

#include "core/player_settings.h"
#include "engine/base/initial_values.h"
#include "engine/scene/tree.h"

inline namespace engine {
class Label;
}

namespace GSD {

// How many are on screen. While there are many, the fight goes without some sounds and effects.
inline int DGL_COUNTER = 0;   // damage numbers over the monster
inline int PDGL_COUNTER = 0;  // effects of blows on the hero
inline int RDGL_COUNTER = 0;  // words that announce a counter

inline const bool kFieldEffectsKept = keep_initial_values(DGL_COUNTER, PDGL_COUNTER, RDGL_COUNTER);

}  // namespace GSD

// The look of a number over the hero.
namespace text_color {
enum Code : int { kPlain = 0, kDamage = 3, kMiss, kHpDrain, kTpDrain, kCursed, kParry };
}

namespace ContinueObject {

// A damage number or "MISS" over the monster.
void POP_DAMAGE(std::string_view text, bool critical);

// A number or word over the hero, `margin` world units to his right. `color` is a text_color::Code; `kyusyu` (a drain)
// takes the drain's template.
void TextShow(std::string_view dmtext, float margin, int color, bool critical = false, bool kyusyu = false);

// A number or word over the monster: kind 0 is a heal, any other a parry.
void TextShowHeal(std::string_view text, int kind);

}  // namespace ContinueObject

inline bool effects_shown() { return PLAYER_C::KEIRYOU == 0; }

// The screen point of a node of the field, or of the place that many world units from it.
Vec2 screen_point(NodeRef field_node, Vec2 world_offset = {});

// A copy of `effect` on the effect layer at a screen point, also in light mode.
NodeRef place_effect(Template effect, Vec2 point, float scale = 1);

// The same random offset, of at most `reach`, on both axes.
Vec2 scatter(float reach);

// A number or word of this template over the hero, also in light mode. Returns its label, to be coloured.
Label& show_over_hero(Template number, std::string_view text, float margin);

// The word for a counter, `height` screen units above whoever strikes back.
void announce_counter(NodeRef striker, float height, float scale);
