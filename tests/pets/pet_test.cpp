/*
 * Checks the pet tables and the rules for feeding, carrying, changing effects, hatching, the
 * lottery and breeding without starting the game. The fixture fills the tables first; the tests
 * then hand plain pets to the rule functions and compare what comes back. A refusal is a text, and
 * an empty one means that the action is allowed. Chance is scripted draw by draw where the exact
 * pet matters and measured over many rolls where the odds do. Breeding works on the global list
 * GSD::PET_INV_GL, because the deletion at its end changes that list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "core/currency.h"
#include "engine/art/sprite.h"
#include "equipment/effect_table.h"
#include "pets/breeding_rules.h"
#include "pets/pet_acquisition_rules.h"
#include "pets/pet_rules.h"
#include "support/scripted_random.h"

namespace {

using GSD::PETDIC;
using testing::ElementsAre;

class Pets : public testing::Test {
 protected:
  // The species and effect tables are global and are filled before each test, as the rules look
  // names, limits and values up in them.
  Pets() {
    GSD::PETSET();
    GSD::OPSET();
  }
};

TEST_F(Pets, EverySpeciesIsWithinBoundsAndHasItsPicture) {
  ASSERT_EQ(PETDIC.size(), 50u);
  for (int id = 0; id < kSpeciesCount; ++id) {
    const PET_C& species = PETDIC[id];
    SCOPED_TRACE(species.PETNAME);
    EXPECT_EQ(species.PETID, id);
    EXPECT_TRUE(species.PETRANK >= 1 && species.PETRANK <= 10);
    EXPECT_TRUE(species.PET_MAT_ELEM >= 0 && species.PET_MAT_ELEM <= COST_CODE::kLastItem);
    EXPECT_TRUE(species.PET_BASEOP_NO > 0 && species.PET_BASEOP_NO < effect::kCount);
    EXPECT_TRUE(Sprite::exists(pet_art_id(id)));
    // Ids 26 to 49 without 46 and 47 make 22 bred species, which leaves 28 for the eggs; both
    // totals are checked below.
    EXPECT_EQ(species.bred(), id >= 26 && id != 46 && id != 47);
    if (!species.bred()) continue;
    // A species needs one with a lower id, so a chain of breeding cannot run in a circle and ends
    // at a species that is not bred.
    EXPECT_LT(species.PETTRADE_NEEDNO, id);
    EXPECT_LE(species.PETTRADE_NEEDLV, PETDIC.at(species.PETTRADE_NEEDNO).PET_LIMIT) << "the need cannot be met";
  }
  EXPECT_EQ(PETDIC[6].PETNAME, "Angel Wizard ");
  EXPECT_EQ(base_effect(PETDIC[0], 10), (RolledEffect{effect::kMaxHp, 90}));
  EXPECT_EQ(egg_species().size(), 28u);
  EXPECT_EQ(bred_species().size(), 22u);
  EXPECT_EQ(find_species(-1), nullptr);
  EXPECT_EQ(find_species(50), nullptr);
}

// Expected are the levels gained, the material spent and the reason for stopping. From level 9 a
// Slime pays 45 + 50 + 55 = 150 for three levels and has nothing for the fourth. The species 13
// rows show the limit of 5 ending a feeding with plenty left.
TEST_F(Pets, FeedingKeepsTheLevelsGainedBeforeItStops) {
  const struct {
    int species, level, wanted;
    // Wider than an int, since the last row owns 5,000,000,000.
    int64_t owned;
    Feeding expected;
  } cases[] = {
      {0, 9, 10, 150, {3, 150, "No enough Materials as feed."}},
      {0, 1, 10, 275, {10, 275, ""}},
      {0, 1, 1, 4, {0, 0, "No enough Materials as feed."}},
      {13, 4, 1, 360'000, {1, 360'000, ""}},
      {13, 4, 10, 9'000'000, {1, 360'000, "Reached max Level."}},
      {13, 5, 1, 0, {0, 0, "Reached max Level."}},
      {19, 1, 1, 5'000'000'000, {1, 1'000'000, ""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plan_feeding(PETDIC[c.species], c.level, c.wanted, c.owned), c.expected) << c.species << " " << c.level;
  }
}

TEST_F(Pets, RefusalsAtTheLimits) {
  const PET_INV_C carried{.PET_SET_FLG = 1};
  EXPECT_EQ(carry_refusal({carried, {}}, 2), "");
  EXPECT_EQ(carry_refusal({carried, carried, {}}, 2), "Can't carry more Pets.");
  // Seven pets are flagged as carried, yet no more than six are returned.
  EXPECT_EQ(carried_pets(std::vector(7, carried)).size(), 6u);

  EXPECT_EQ(set_free_refusal({}), "");
  EXPECT_NE(set_free_refusal(carried), "");
  EXPECT_NE(set_free_refusal({.PET_LOCK_FLG = 1}), "");

  EXPECT_EQ(effect_change_refusal({carried}, 0, 2, 100'000), "");
  EXPECT_EQ(effect_change_refusal({carried}, 0, 2, 99'999), "No enough Orvane Gems.");
  EXPECT_EQ(effect_change_refusal({carried}, 0, 0, 100'000), "Didn't select any Effect.");
  // Index 1 lies past the end of a list with one pet and counts as no choice.
  EXPECT_EQ(effect_change_refusal({carried}, 1, 1, 100'000), "Didn't select any Pet.");

  EXPECT_EQ(egg_room_refusal(std::vector(59, carried)), "");
  EXPECT_EQ(egg_room_refusal(std::vector(60, carried)), "You have more than 60 Pets, can't use it.");
  // 59 pets and a COUNT of 1 already fill the 60 places, so there is no room for another.
  EXPECT_FALSE(has_room_for_pet(std::vector(59, carried), {.COUNT = 1}));
  // Stepping down from 0 stays at 0, which stands for no effect chosen; stepping up stops at 59.
  EXPECT_EQ(egg_choice_refusal(1, 3, step_egg_option(0, -1)), "Didn't select all the Effects.");
  EXPECT_EQ(step_egg_option(59, 1), 59);
}

TEST_F(Pets, NewPetsCarryTheirEffects) {
  EXPECT_EQ(first_pet(), (PET_INV_C{0, 1, 35, 1, 0, 0, 0, 0}));
  EXPECT_EQ(hatched_pet(4, 1, 3, 9), (PET_INV_C{4, 1, 3, 80, 9, 60, 0, 1}));

  // The effects are drawn before the species: 3 with 80, 9 with 1, then species 7. Another order
  // of draws would turn the same script into another pet.
  ScriptedRandom random{3, 80, 9, 1, 7, 0};
  PET_INV_C pet = taken_pet(roll_lottery_pet(random));
  EXPECT_EQ(pet, (PET_INV_C{7, 1, 3, 80, 9, 1, 0, 0}));

  set_pet_effect(pet, 2, {5, 6});
  EXPECT_EQ(pet_effect(pet, 1), (RolledEffect{3, 80}));
  EXPECT_EQ(pet_effect(pet, 2), (RolledEffect{5, 6}));
}

TEST_F(Pets, TheLotteryGivesEachSpeciesItsChance) {
  const std::vector<std::pair<std::vector<int>, double>> percents = {
      {{0, 1, 2, 3, 4, 5, 6, 7}, 8.33},
      {{8}, 4.92},
      {{9, 10}, 4.63},
      {{11, 12, 16, 17, 18}, 2.07},
      {{13, 22}, 0.60},
      {{14, 19, 20, 23, 24, 25}, 0.50},
      {{15}, 0.31},
      {{21}, 0.15},
      {{46}, 0.28},
      {{47}, 3.85},
  };
  // With this many rolls an 8.33 percent species strays by about 0.02 points, well inside its
  // tolerance of 0.02 + 0.0833, so the test hardly ever fails by chance.
  constexpr int kRolls = 2'000'000;
  Random random;
  std::map<int, int> won;
  for (int roll = 0; roll < kRolls; ++roll) ++won[ContinueObject::PET_SELECTRAND(random)];

  EXPECT_EQ(won.size(), 28u);
  for (const auto& [ids, percent] : percents) {
    for (int id : ids) EXPECT_NEAR(100.0 * won[id] / kRolls, percent, 0.02 + percent / 100) << id;
  }
}

TEST_F(Pets, TheBreederTakesThreeDifferentCandidates) {
  const PET_C& big_slime = PETDIC[26];
  auto& pets = GSD::PET_INV_GL;
  pets = {{0, 100}, {0, 99}, {1, 500}, {0, 120, 3, 7, 9, 8, 1, 0}, {0, 100, 0, 0, 0, 0, 0, 1}, {0, 101}};
  // Candidates are list positions of Slimes from level 100 up. The carried pet 3 and the locked
  // pet 4 count as well.
  EXPECT_THAT(breeding_candidates(pets, big_slime), ElementsAre(0, 3, 4, 5));
  EXPECT_THAT(breeding_candidates(pets, PETDIC[46]), ElementsAre());

  // The refused sets have an empty slot, the same pet twice, a pet of another species and an index
  // past the end of the list.
  for (BreederSlots refused : {BreederSlots{0, 3, -1}, {0, 3, 3}, {0, 3, 1}, {0, 3, 6}}) {
    EXPECT_FALSE(offspring(pets, big_slime, refused)) << refused[2];
  }

  BreederSlots slots = {0, 4, 3};
  // Pet 3 already sits in the last slot. Assigning it to the first pushes pet 0 out and empties
  // the last slot, so a pet never fills two.
  assign_slot(slots, 0, 3);
  EXPECT_THAT(slots, ElementsAre(3, 4, kEmptySlot));
  assign_slot(slots, 2, 0);
  EXPECT_EQ(offspring(pets, big_slime, slots), (PET_INV_C{26, 1, 3, 7, 9, 8, 0, 1}));

  // The slots hold 3, 4 and 0, all positions from before the removal. Deleting them one after
  // another in slot order would shift the later ones, yet exactly pets 1, 2 and 5 have to remain.
  ContinueObject::BREEDERPET_DELETE(slots);
  EXPECT_THAT(pets, ElementsAre(PET_INV_C{0, 99}, PET_INV_C{1, 500}, PET_INV_C{0, 101}));
}

}  // namespace
