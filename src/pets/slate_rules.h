// Naming, making and sorting slates. More fragments give higher name words, and with them a higher level and rate;
// more glue gives more reward items and multiplies the level.
// A refusal is the message for the player; it is empty when the action may go ahead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/decimal.h"
#include "engine/base/random.h"
#include "pets/owned_slates.h"

inline constexpr int kFragmentStep = 10;  // fragments are set this many at a time
inline constexpr int kMostGlue = 10;      // in one creation

// Amounts of the two ingredients, set for a creation or owned.
struct SlateIngredients {
  int fragments = 0;
  int glue = 0;
};

// The two name words, to which the windows add "Slate" and the level.
std::string slate_name(const SLATE_C& slate);

// The stage whose monsters and background fill the slate's maze.
int slate_stage(const SLATE_C& slate);

// For opening the slate menu, which waits until part of the debt is paid.
std::string_view slate_menu_refusal(Decimal gold);

// For the two plus buttons.
std::string_view more_fragments_refusal(int set, int owned);
std::string_view more_glue_refusal(int set, int owned);

// For the create button, and again for its confirmation's OK.
std::string_view creation_refusal(SlateIngredients set, SlateIngredients owned, int slates_owned);

// A new slate, from amounts that creation_refusal has passed.
SLATE_C roll_slate(SlateIngredients set, Random& random);

// Sorts by rate, highest first while `direction` (PLAYER_C::SLATEFLG) is 0, and turns the direction for next time.
void sort_slates(std::vector<SLATE_C>& slates, int& direction);
