/*
 * Checks how equipment, pets, badges and artifacts add up to the hero's bonus sums, and how the
 * effects are put into words. Most tests fill the global inventories, call GSD::GET_EQOP_STATUS()
 * and read ADD_EQ_C. That call rebuilds the sums from nothing, so whatever a test did not put into
 * an inventory must not show up in them.
 */
#include "character/artifact_labels.h"
#include "character/bonus_table.h"
#include "core/player_hero.h"
#include "engine/art/sprite.h"
#include "equipment/equipment_piece.h"
#include "hero_test.h"
#include "items/inventory.h"
#include "pets/owned_pets.h"

namespace {

using Bonuses = HeroTest;

TEST_F(Bonuses, EachEffectHasASumOfItsOwnAndARebuildClearsThemAll) {
  for (int option = 1; option < effect::kCount; ++option) {
    ASSERT_EQ(kBonusTable[option].option, option);
    // The sum must still be 0 just before its own effect is added. If two effects shared a sum,
    // the later one would find the 7 of the earlier one and fail here.
    EXPECT_EQ(ADD_EQ_C.*kBonusTable[option].sum, 0) << option;
    EQ_OP_CALC_C::EQ_ADD_FUNC(option, 7);
  }
  GSD::GET_EQOP_STATUS();
  BonusSums unarmed;
  // Without a weapon everything is zero except the base attack interval, which must not become 0.
  unarmed.BASE_ASPD = 1.2f;
  EXPECT_EQ(ADD_EQ_C, unarmed);
}

TEST_F(Bonuses, ComeFromTheFirstEquippedPieceOfEachBag) {
  for (int slot = 0; slot < eq_slot::kCount; ++slot) {
    const std::string id = "T" + std::to_string(slot);
    GSD::ITEMDIC.add({.ITEM_ID = id,
                      .ITEM_EQ_ELEM = slot,
                      .ITEM_VALUE = 100 + slot,
                      .ITEM_STRONG_ADD = 2.5f,
                      .ITEM_UQ_OPNO = effect::kAttack,
                      .ITEM_UQ_VALUE = -30,
                      .ITEM_UQ_VALUE2 = 5,
                      .ITEM_SPD = 0.5f + slot});
    // Each bag holds an unequipped piece, an equipped one and a second equipped one. Both spares
    // carry a gold bonus, so the gold sum of 0 further down proves that neither was counted.
    const EQUIP_INV_C spare{.ID = id, .OP1 = effect::kGold, .OP1VALUE = 9};
    GSD::E_INV_LIST_LIST_GL[slot] = {spare, {.ID = id, .EQFLG = true}, spare};
    GSD::E_INV_LIST_LIST_GL[slot][2].EQFLG = true;
  }
  // The weapon has effect 27 twice, with values 5 and 9. Skill Boost counts how often it occurs,
  // so the sum is 2 and not 14. Effect 1 with value 80 gives the HP.
  GSD::E_INV_LIST_LIST_GL[0][1] = {"T0", 0, 10, 27, 5, 27, 9, 1, 80, EQRANK::kEpic, true, false, 0, 0, 1};
  GSD::GET_EQOP_STATUS();

  EXPECT_EQ(ADD_EQ_C.ADD_EQBASE_ATK, 212);
  EXPECT_EQ(ADD_EQ_C.ADD_EQBASE_DEF, 101 + 102);
  EXPECT_EQ(ADD_EQ_C.ADD_EQBASE_HIT, 103);
  EXPECT_EQ(ADD_EQ_C.ADD_EQBASE_AVOID, 104);
  EXPECT_EQ(ADD_EQ_C.ADD_EQBASE_DMG, 105);
  // The weapon's unique effect gives 5, and each of the other five pieces gives -30.
  EXPECT_EQ(ADD_EQ_C.ADD_ATK, 5 - 5 * 30);
  EXPECT_EQ(ADD_EQ_C.ADD_SKILLBST, 2);
  EXPECT_EQ(ADD_EQ_C.ADD_HP, 80);
  EXPECT_EQ(ADD_EQ_C.ADD_GOLD, 0);
  EXPECT_EQ(ADD_EQ_C.BASE_ASPD, 0.5f);
  EXPECT_EQ(PLAYER_C::SWORDNO, "T0");
}

TEST_F(Bonuses, ComeFromTheFirstSixCarriedPets) {
  GSD::PETDIC[0] = {.PET_BASEOP_NO = effect::kMaxHp, .PET_BASEOP_VALUE = 10, .PET_BASEOP_ADD_VALUE = 3};
  // Eight pets, of which the first is then replaced by one that is not carried. It must neither
  // count nor use up a place, so six of the remaining seven count. Each gives 10 + 3 x 5 = 25 HP
  // at level 5, besides 2 gold and 4 experience.
  GSD::PET_INV_GL.assign(8, {0, 5, effect::kGold, 2, effect::kExp, 4, 1});
  GSD::PET_INV_GL.front() = {.PETLV = 99};
  GSD::GET_EQOP_STATUS();
  EXPECT_EQ(ADD_EQ_C.ADD_HP, 6 * 25);
  EXPECT_EQ(ADD_EQ_C.ADD_GOLD, 12);
  EXPECT_EQ(ADD_EQ_C.ADD_EXP, 24);
}

TEST_F(Bonuses, ComeFromBadgesAndSwords) {
  GSD::O_INV_LIST_GL = {{"1020", 250}, {"1026", 2}, {"1025", 3}, {"1027", 2}};
  GSD::GET_EQOP_STATUS();
  EXPECT_EQ(ADD_EQ_C.ADD_DAMAGE, 400 + 400);
  EXPECT_EQ(ADD_EQ_C.ADD_ATKCOUNT, 3);
  EXPECT_EQ(ADD_EQ_C.ADD_ASPD, 4);
}

TEST_F(Bonuses, ComeFromEveryArtifact) {
  // The effect expected of each artifact, by artifact id. An effect may occur twice with different
  // strength: 29 belongs to id 10, which gives 10 at level 10, and to id 19, which gives 20.
  constexpr int kOptions[] = {1,  2,  3,  4,  5,  6, 1,  2,  3,  4,  29, 7,  34, 41, 42,
                              37, 38, 25, 10, 29, 9, 20, 21, 22, 23, 24, 12, 13, 18, 17};
  for (int id = 0; id < kArtifactCount; ++id) {
    const bool doubled = (id >= 6 && id <= 9) || id == 19;
    // Resets the artifacts, so that each round measures a single one.
    GSD::ARTLIST_SET();
    GSD::ARTIFACT_LIST[id] = 10;
    GSD::GET_EQOP_STATUS();
    EXPECT_EQ(ADD_EQ_C.*kBonusTable[kOptions[id]].sum, doubled ? 20 : 10) << id;
    EXPECT_TRUE(Sprite::exists(artifact_art_id(GSD::ARTIFACT_C_LIST[id]))) << id;
  }
}

TEST_F(Bonuses, AnArtifactIsDescribedOnceFound) {
  const ART_C& artifact = GSD::ARTIFACT_C_LIST[19];
  EXPECT_EQ(artifact_title(artifact) + artifact_effect_text(artifact), "");
  GSD::ARTIFACT_LIST[19] = 7;
  EXPECT_EQ(artifact_title(artifact), "Artifact of Determination Lv.7");
  EXPECT_EQ(artifact_effect_text(artifact), "Critical Damage +14％");
  EXPECT_EQ(artifact_icon_path(artifact), "ART7/artitem2");
}

TEST_F(Bonuses, AreWrittenInTheirOwnUnits) {
  // Values are stored in small units: 3 is 0.3 s of attack speed, 12 is 1.2％ of absorption, and 5
  // adds 0.5 to the drop rate. The fixed flag decides how a negative attack is written, -30 with
  // it and +-3 without.
  const struct {
    int option, value, fixed;
    const char* text;
  } kCases[] = {{3, 120, 0, "Attack +120"},        {35, 3, 0, "Attack Speed -0.3s"},
                {31, 5, 0, "Rare Drop Rate x1.5"}, {14, 12, 0, "HP Absorb +1.2％"},
                {27, 1, 0, "Skill Boost"},         {3, -30, 1, "Attack -30"},
                {3, -3, 0, "Attack +-3"},          {0, 0, 0, "None"}};
  for (const auto& line : kCases) EXPECT_EQ(GSD::RET_OPSTR(line.option, line.value, line.fixed), line.text);
}

}  // namespace
