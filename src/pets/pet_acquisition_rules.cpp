/*
 * Draws lottery pets, turns a prize into an owned pet and builds the pet out of an egg. A lottery
 * prize gets two rolled effects and a species that has passed through up to four draws, while an
 * egg's species and options are handed in and only the values are looked up. Nothing here touches
 * the player's list or saves it; callers pass in what is to be judged and store the result.
 */
#include "pets/pet_acquisition_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "equipment/effect_table.h"
#include "pets/pet_rules.h"
#include "pets/pet_table.h"

namespace {

constexpr int kSlime = 0;
constexpr int kFireSpirit = 8;
constexpr int kIgnitor = 15;
constexpr int kDeathFire = 21;
constexpr int kFrozenColossus = 46;
constexpr int kOrk = 47;

// The species that each of the lottery's draws does not let stand.
constexpr int kFirstUncommon = 8;
constexpr int kFirstScarce = 11;
constexpr std::array kRare = {13, 14, 15, 19, 20, 21, 22, 23, 24, 25};
constexpr std::array kRarest = {14, 19, 20, 21, 23, 24, 25};
constexpr int kRarestRedrawOdds = 6;

int draw_species(Random& random) { return random.below(0, GSD::PETRANDMAX); }
bool coin(Random& random) { return random.below(0, 2) == 1; }

// The fourth draw, which alone can give a rare species.
int draw_with_rare(Random& random) {
  // Ignitor and Death Fire each lose half their draws to Frozen Colossus or Fire Spirit. A Death
  // Fire that survives is drawn again half the time, so about a quarter of them get through this
  // step.
  int species = draw_species(random);
  if (species == kIgnitor || species == kDeathFire) {
    if (coin(random)) {
      species = coin(random) ? kFrozenColossus : kFireSpirit;
    } else if (species == kDeathFire && coin(random)) {
      species = draw_species(random);
    }
  }
  // The odds are rolled only for a species in kRarest, and one time in six it is replaced. The
  // replacement is final, even if it is rare again.
  const bool again = std::ranges::count(kRarest, species) > 0 && random.below(0, kRarestRedrawOdds) == 0;
  return again ? draw_species(random) : species;
}

int draw_by_rarity(Random& random) {
  // Each draw is tried only when the one before it did not stand. Draws of 12, 11 and 13 fail all
  // three tests and lead to the fourth, whereas 12 and then 10 settle on 10.
  if (const int first = draw_species(random); first < kFirstUncommon) return first;
  if (const int second = draw_species(random); second < kFirstScarce) return second;
  if (const int third = draw_species(random); std::ranges::count(kRare, third) == 0) return third;
  return draw_with_rare(random);
}

int highest_value(int option) { return GSD::OP_LIMIT_LIST_GL.at(option).DROP_V_MAX; }

}  // namespace

int ContinueObject::PET_SELECTRAND(Random& random) {
  const int species = draw_by_rarity(random);
  // Ork's id lies outside the even draws, so this separate chance of one in 26 is its only way in.
  // It overrides whatever species was drawn.
  return random.below(0, GSD::PETRANDMAX) == 1 ? kOrk : species;
}

PET_INV_C first_pet() { return {.PETID = kSlime, .PET_OP_1 = effect::kAttackSpeed, .PET_OP_1_V = 1}; }

bool has_room_for_pet(const std::vector<PET_INV_C>& pets, const PETBUFF_C& waiting) {
  // The waiting prize takes a place already: 59 owned and one waiting leave no room.
  return std::ssize(pets) + waiting.COUNT < GSD::PETCLIMIT;
}

PETBUFF_C roll_lottery_pet(Random& random) {
  const RolledEffect first = roll_pet_effect(random);
  const RolledEffect second = roll_pet_effect(random);
  // The last 1 is COUNT, which makes has_room_for_pet reserve a place for the prize.
  return {ContinueObject::PET_SELECTRAND(random), first.option, second.option, first.value, second.value, 1};
}

// The prize keeps both options before both values, but an owned pet pairs each option with its
// value, hence the changed order.
PET_INV_C taken_pet(const PETBUFF_C& prize) { return {prize.PNO, 1, prize.OP1, prize.OP1V, prize.OP2, prize.OP2V}; }

std::vector<int> egg_species() {
  std::vector<int> offered;
  for (const PET_C& species : GSD::PETDIC) {
    if (!species.bred()) offered.push_back(species.PETID);
  }
  return offered;
}

int step_egg_option(int option, int step) { return std::clamp(option + step, 0, effect::kCount - 1); }

std::string egg_room_refusal(const std::vector<PET_INV_C>& pets) {
  return has_room_for_pet(pets) ? "" : fmt::format("You have more than {} Pets, can't use it.", GSD::PETCLIMIT);
}

std::string egg_choice_refusal(int eggs_owned, int option1, int option2) {
  if (eggs_owned < 1) return "Need at least 1 Demon Egg.";
  if (option1 <= effect::kNone || option2 <= effect::kNone) return "Didn't select all the Effects.";
  return {};
}

PET_INV_C hatched_pet(int species, int level, int option1, int option2) {
  // Both options must be rows of OP_LIMIT_LIST_GL, since its at() throws for others.
  PET_INV_C pet{species, level, option1, highest_value(option1), option2, highest_value(option2)};
  pet.PET_LOCK_FLG = 1;
  return pet;
}
