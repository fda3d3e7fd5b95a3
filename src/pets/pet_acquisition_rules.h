// Where new pets come from: the first gift, the lottery of the set trade, and the Demon Egg.
// A refusal is the message for the player; it is empty when the action may go ahead.
#pragma once

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "pets/owned_pets.h"

namespace GSD {
inline constexpr int PETRANDMAX = 26;  // the lottery's even draws are among the species below this
}

namespace ContinueObject {
// The species that the lottery gives. The stronger ones are made rare by drawing again when one comes up.
int PET_SELECTRAND(Random& random);
}  // namespace ContinueObject

// The Slime that the player is given on first visiting the pet window.
PET_INV_C first_pet();

// Whether one more pet fits beside those owned and the one that may be waiting.
bool has_room_for_pet(const std::vector<PET_INV_C>& pets, const PETBUFF_C& waiting = {});

// The lottery's prize, and the owned pet that it becomes when it is taken.
PETBUFF_C roll_lottery_pet(Random& random);
PET_INV_C taken_pet(const PETBUFF_C& prize);

// The species that a Demon Egg offers: those of the lottery, which are the ones that cannot be bred.
std::vector<int> egg_species();

// The option that an arrow of the egg window leads to; `step` is 1 or -1.
int step_egg_option(int option, int step);

// For using an egg, and again for its confirmation's OK.
std::string egg_room_refusal(const std::vector<PET_INV_C>& pets);

// For a tap on one of the egg window's offers.
std::string egg_choice_refusal(int eggs_owned, int option1, int option2);

// The pet out of an egg: locked, with both chosen effects at their highest value.
PET_INV_C hatched_pet(int species, int level, int option1, int option2);
