/*
 * Checks the save families, the functions that each write one group of keys, together with the
 * loaders that read them back into the global fields. Most tests build a PreparedSave, write it to
 * the test's directory, load it, and then look at the fields or save again and compare the files.
 * Some values are stored twice, as plain text and as an enciphered twin, and the tests settle
 * which one counts. Others cover damaged values, lists of unusual length, and entries or numbers
 * outside the game's tables.
 */
#include "core/save_families.h"

#include <regex>

#include "character/artifact_levels.h"
#include "character/base_stats.h"
#include "character/skill_levels.h"
#include "core/player_hero.h"
#include "core/player_identity.h"
#include "core/player_progress.h"
#include "core/player_records.h"
#include "core/player_settings.h"
#include "core/player_upgrades.h"
#include "core/player_wallet.h"
#include "core/run_state.h"
#include "core/save_codecs.h"
#include "core/store_test_base.h"
#include "engine/base/text.h"
#include "equipment/collection.h"
#include "items/inventory.h"
#include "support/prepared_save.h"
#include "world/renovation_state.h"
#include "world/stage_state.h"

namespace {

using namespace PLAYER_C;
using EncryptScript::EncStr;
using testing::ElementsAre;

// One save function and what is expected of it. A function that gains or loses a key, or writes
// its keys in another order, needs its row changed too.
struct Family {
  void (*save)();
  // True when the function writes nothing while GSD::END_FLG is set.
  bool guarded;
  const char* keys;  // in the order of the file
};

// clang-format off
const Family kFamilies[] = {
  {PL_SAVE, true,
   "PL_LV PMAGS PL_EXP EDMAGS PL_GOLD PDMAGS PL_ORVANE GENERATEV PL_ORBK PLDDS PL_EQINVSIZE PL_TIME PL_MOB_COUNTER "
   "PL_EQGET_COUNTER PL_ORVANE_ALL PL_STATUSPOINT PL_AR_STATUSPOINT PL_SKILLPOINT PL_AR_SKILLPOINT PL_ALREADY "
   "PL_EXP_ALL PL_GOLD_ALL PL_MATERIAL PL_GRASS PL_GRASS_A PL_WOOD PL_WOOD_A PL_CLOTH PL_CLOTH_A PL_IRON PL_IRON_A "
   "PL_STONE PL_STONE_A PL_SOUL PL_SOUL_A PL_NOW_HP PL_NOW_TP PL_EXPUP_S"},
  {PL_SML_SAVE, false,
   "MATREBUFF L100FLG PL_TIMEBER PL_MONSTER_Z STORE_F OIHR_F PL_PET_CAGE PL_EQ_RC SE_V BGM_V SHOP_KOUKANLV "
   "SHOP_KYOUKALV SHOP_RENSEILV KEIRYOU PL_RFLG PLRAND PL_SMAG_C PL_SKMAG_C PL_FPS G_CM SLATE_COUNTER PL_MACS PL_MFCS "
   "EXP_FLG VCASTS PET_RS VCASTS2 PL_DMAGS PUBLISH BB_EX FIRSTPET_FLG ART_LIST PETLVUP_MAG PUBLISH3 PUBLISHCCX"},
  {ACC_SAVE, false,
   "PL_ACC_STAGE PL_EQAUTO_GET PL_MATERIAL_POINT PL_ADDPOP PL_STATUSSEED PL_SKILLSEED PL_MERCH PL_ACCAR PL_BSVER PLGEF "
   "MACNFLG PLHOLE PLDACC PLRESTART PLG_STR"},
  {STAGEADDSAVE, false, "PL_RC PRMAGS PL_SCLEAR PL_SYOUGOU PL_REL"},
  {ZISSEKI_SAVE, false, "PL_STRONG_COUNTER PL_DR_COUNTER PL_ART_COUNTER"},
  {GAMEVERSAVE, false, "PL_GAMES_COUNTER"},
  {PL_NAMESAVE, false, "PL_NAME_E PL_ID PDCLS PL_ENQ"},
  {PL_SET_SAVE, false, "SET_OP1 SET_OP2 SET_OP3"},
  {SEN_SET_SAVE, false, "PUBLISH4"},
  {HIKI_SAVE, false, "PUB_STR"},
  {PL_KORB_SAVE, false, "KORBD"},
  {PL_LBC_SAVE, false, "NLC_LABEL NLC_LABEL2"},
  {PL_DSAVE, true, "PL_D"},
  {PLvLockFlgSave, false, "PLvLockFlg"},
  {PL_SAVE10000, false, "MCASTS5 MCASTS7"},
  {FLG_SAVE, false, "FLG_LIST"},
  {ROKUTEN_SAVE, false, "ROKUTEN"},
  {SLATE_SAVE, false, "SLATELIST SLATEFLG"},
  {PET_INVSAVE, true, "PET_INV_LIST"},
  {PLAYER_SLV_C::SLV_SAVE, true, "S_ATK_ARRAY S_HL_ARRAY S_PS_ARRAY"},
  {PL_DATA::PLAYER_BS_SAVE, true, "PLSTR PLINT PLVIT PLDEX PLLUK"},
  {SC::ShortCutSave, false, "SCLIST"},
  {[] { INVITEM_SAVE::INVSAVE(0); }, true, "C_INV_LIST_GL CIMAGS"},
  {[] { INVITEM_SAVE::INVSAVE(1); }, true, "E_INV_LIST_GL EMAGS"},
  {[] { INVITEM_SAVE::INVSAVE(2); }, true, "O_INV_LIST_GL OIMAGS"},
  {[] { INVITEM_SAVE::INVSAVE(3); }, true, ""},
  {[] { INVITEM_SAVE::INVSAVE(4); }, true, "PLALGR"},
  {[] { INVITEM_SAVE::INVSAVE(5); }, true, "RENO_LIST_GL1 RENO_LIST_GL2"},
  {GSD::STAGE_SAVE, true, "STAGE_L_F STAGE_L_C STAGE_L_FR STAGE_L_CR STAGE_L_F_SP STAGE_L_C_SP"},
};
// clang-format on

class SaveFamilies : public StoreTestBase {
 protected:
  // Drops the values held in memory so that the loaders read the file. The stage tables are built
  // before the loaders run, because STAGE_LOAD puts its flags and counts into the entries of those
  // tables.
  static void load_everything() {
    XPlayerPrefs::unload();
    build_stage_tables();
    for (const auto load : {PET_INVLOAD, FLG_LOAD, ARTIFACT_LOAD, PL_LOAD, PL_DATA::PLAYER_BS_LOAD,
                            PLAYER_SLV_C::SLV_LOAD, SC::ShortCutLoad, INVITEM_SAVE::INVLOAD, GSD::STAGE_LOAD,
                            PL_NAMELOAD, SLATE_LOAD, PL_LOAD10000, PL_DLOAD, EQCOL_SAVE_C::EQCOL_LOAD}) {
      load();
    }
  }

  void load(const PreparedSave& save) {
    save.write(dir);
    load_everything();
  }

  // The batch lives to the end of the function and so spans the collection as well, which does not
  // start a save of its own.
  static void save_everything() {
    const SaveBatch batch;
    for (const Family& family : kFamilies) family.save();
    EQCOL_SAVE_C::EQCOL_SAVE();  // stored with the next save of any family
  }

  // Works on the raw bytes, because the order of the keys matters here. The text is cut at each
  // key marker, and a name runs up to the next quote. The first piece is what stands before the
  // first key, so it is thrown away.
  std::vector<std::string> keys_in_file() const {
    std::vector<std::string> keys;
    for (const std::string& rest : split(file_bytes(), R"("Key":")")) keys.push_back(rest.substr(0, rest.find('"')));
    keys.erase(keys.begin());
    return keys;
  }

  // A loader that meets damage sets a copy of the file aside, so the first copy tells whether that
  // happened.
  bool damage_was_noticed() const { return std::filesystem::exists(kept_copy(1)); }

  // Loads the save, writes the game into an empty directory, and compares the two files key by key.
  void expect_round_trip(const PreparedSave& save) {
    load(save);
    EXPECT_FALSE(damage_was_noticed());
    const SavedFile before(dir);
    // Keys and old values are taken before start_afresh(), which clears the directory but leaves
    // the loaded fields alone. A key that appears only in the new file is not compared.
    const std::vector<std::string> keys = keys_in_file();
    start_afresh();
    save_everything();
    const SavedFile after(dir);
    for (const std::string& key : keys) EXPECT_EQ(after.raw(key), before.raw(key)) << key;
  }
};

TEST_F(SaveFamilies, EachWritesItsKeysInOrderUnlessGuarded) {
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.keys);
    // A fresh directory for each family, so the file can hold no keys but its own.
    start_afresh();
    GSD::END_FLG = true;
    family.save();
    // With END_FLG set, a file must appear for unguarded families and must not appear for guarded
    // ones.
    EXPECT_NE(std::filesystem::exists(file), family.guarded);
    GSD::END_FLG = false;
    family.save();
    EXPECT_EQ(join(keys_in_file(), " "), family.keys);
  }
}

TEST_F(SaveFamilies, ANewGameIsStoredInDebtAndLoadsItsDefaults) {
  EXPECT_FALSE(PL_AR_LOAD());
  // This mark is what PL_AR_LOAD() looks for: it answers false before the save and true after it.
  PL_ALREADY = 1;
  PL_SAVE();
  SLATE_SAVE();
  const SavedFile saved(dir);
  // The same number twice: in plain text, and enciphered in its twin PDMAGS.
  EXPECT_EQ(saved.raw("PL_GOLD"), "-1000000120");
  EXPECT_EQ(saved.raw("PDMAGS"), "65v5BrSbMPQYIfjRgWmM/Q==");
  EXPECT_EQ(saved.raw("SLATELIST"), "D4WdLkgDd845uZxtIrCMCQ==");

  load_everything();
  EXPECT_TRUE(PL_AR_LOAD());
  EXPECT_EQ(PL_GOLD, -1'000'000'120);
  EXPECT_THAT((std::array{PL_LV, PL_FPS, PL_PET_CAGE, PL_EQINVSIZE, PL_TIMEBER, SHOP_RENSEILV, PETLVUP_MAG, PL_M6}),
              ElementsAre(1, 30, 2, 10, 1, 1, 1, 200));
  EXPECT_EQ(SE_V, 0.5f);
  EXPECT_EQ(KORB, "v0.0");
  EXPECT_EQ(PL_NAME, "noname");
  EXPECT_EQ(PLAYER_SLV_C::S_ATK_ARRAY, (SkillLevels{1, 1}));
  EXPECT_EQ(GSD::BSLIST_GL[4].VALUE, 1);
  EXPECT_THAT(GSD::SHORTCUT_ARRAY, testing::Each("9998"));
  EXPECT_FALSE(damage_was_noticed());
}

TEST_F(SaveFamilies, TheReadyMadeSavesComeBackUnchanged) {
  for (const PreparedSave& save : {PreparedSave(), middle_game(), maxed_game()}) expect_round_trip(save);
  // The fields still hold the last save of the loop, the largest one.
  EXPECT_EQ(PL_NAME, "传说中的无敌勇者");
  EXPECT_EQ(GSD::E_INV_LIST_LIST_GL[5].size(), 50u);
  EXPECT_EQ(GSD::PET_INV_GL.size(), 60u);
}

TEST_F(SaveFamilies, EverySingleNumberHasAFieldOfItsOwn) {
  load(PreparedSave());
  save_everything();
  const SavedFile defaults(dir);
  // Keys left at their defaults because a number above 1000 would not come back as written: the
  // level's twin, for one, and values with a limit, such as a bag size of at most 50.
  const std::regex not_free("PL_(LV|EQINVSIZE|TIMEBER|PET_CAGE|SK?MAG_C|ACCAR|MONSTER_Z)|PMAGS|SHOP_.*");
  PreparedSave save;
  int next = 1000;
  for (const std::string& key : keys_in_file()) {
    // A different number for each key. If two keys shared a field, one number would overwrite the
    // other and the round trip would fail.
    if (Decimal::parse(defaults.text(key)) && !std::regex_match(key, not_free)) save.set(key, ++next);
  }
  // Makes sure that more than 80 keys were really changed, so the test cannot pass by skipping
  // them.
  EXPECT_GT(next, 1080);
  expect_round_trip(save);
}

TEST_F(SaveFamilies, KeysReachTheFieldsOfOtherNames) {
  PreparedSave save;
  int next = 0;
  for (const char* key : {"VCASTS", "VCASTS2", "PL_DMAGS", "PUBLISH3", "PL_MERCH", "PL_ACCAR", "PL_BSVER", "PLGEF",
                          "PLG_STR", "PUBLISH4", "MCASTS5", "MCASTS7", "PLVIT", "DETE_F", "PL_MONSTER_Z"}) {
    // Values follow the order of the keys, from 1 for VCASTS to 15 for PL_MONSTER_Z. The expected
    // fields stand in the same order, and the last one loads as 0 in spite of its 15.
    save.set(key, ++next);
  }
  load(save.set("PUB_STR", "code").set("PUBLISHCCX", "clear").set("SE_V", "7.450581E-08").set("PL_EXP", "123.9"));
  EXPECT_THAT((std::array{PL_LD, PL_S_I, PL_DEC, SEN_FLG, MERCH, ADD_ARC, PL_BUILD, GOLDEVENTFLG, G_STR, SEN_SETFLG,
                          PL_M5, PL_M6, GSD::BSLIST_GL[2].VALUE, DETE_F, PL_MONSTER_Z}),
              ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0));
  EXPECT_EQ(PASS_STR, "code");
  EXPECT_EQ(CLEARCODE, "clear");
  EXPECT_EQ(SE_V, 7.450581E-08f);
  // The fraction is cut off, not rounded.
  EXPECT_EQ(PL_EXP, 123);
}

TEST_F(SaveFamilies, TheTwinWinsUnlessItIsShort) {
  // The plain level says 900, but the twin still says 7 and wins. The twin of the gems has just
  // three characters, so the plain 5 is used. Gold without its key reads 0. None of this counts as
  // damage.
  load(PreparedSave().level(7).set_raw("PL_LV", "900").gems(5).set_raw("GENERATEV", "abc").remove("PL_GOLD"));
  EXPECT_EQ(PL_LV, 7);
  EXPECT_EQ(PL_ORVANE, 5);
  EXPECT_EQ(PL_GOLD, 0);
  EXPECT_FALSE(damage_was_noticed());
}

TEST_F(SaveFamilies, DamagedValuesFallBackAndTheFileIsKeptOnce) {
  PreparedSave save;
  // Two kinds of damage: a twin that cannot be deciphered, and one that can but holds a word
  // instead of a number. The level and the orbs then come from their plain values, 7 and 3. The
  // wood has no such way out and becomes 0, while the cloth next to it keeps its 40.
  save.level(7).set_raw("PMAGS", "not Base64!").orbs(3).set_raw("PLDDS", EncStr("three"));
  save.materials(40).set_raw("PL_WOOD_A", "AAAA").set_raw("CIMAGS", "AAAA").set_raw("PL_NAME_E", "????");
  for (const char* key : {"PL_FPS", "MCASTS7", "PL_DMAGS", "SLATELIST", "PLALGR", "PL_ALREADY"}) {
    // These have nothing else to read from, so the numbers checked below take their defaults, such
    // as 30 for PL_FPS and 200 for PL_M6.
    save.set_raw(key, "damaged!");
  }
  load(save);
  EXPECT_THAT((std::array{PL_LV, PL_ORBK, PL_WOOD, PL_CLOTH, PL_FPS, PL_M6, PL_DEC}),
              ElementsAre(7, 3, 0, 40, 30, 200, 0));
  EXPECT_EQ(GSD::C_INV_LIST_GL.size(), 2u);
  EXPECT_EQ(PL_NAME, "noname");
  EXPECT_TRUE(PL_AR_LOAD()) << "a new game would overwrite the player";
  // The copy holds the damaged file byte for byte, so nothing is lost when later saves write over
  // it.
  EXPECT_EQ(read_file(kept_copy(1)), file_bytes());

  // This save changes the file but leaves the damaged values in it. Loading them again must not
  // make a second copy.
  GAMEVERSAVE();
  load_everything();
  EXPECT_FALSE(std::filesystem::exists(kept_copy(2)));
}

TEST_F(SaveFamilies, ListsOfAnotherLengthLoad) {
  PreparedSave save;
  // An empty entry between commas reads 0, entries past the end of a list are ignored, and missing
  // shortcuts take the 9998 of an unused slot.
  save.set("FLG_LIST", "1,,1").set("ROKUTEN", int_list_text(std::vector(40, 1))).set("SCLIST", "0001");
  save.set("S_ATK_ARRAY", "5").set("S_HL_ARRAY", ",4");
  load(save.set("STAGE_L_F", "1,,1").set("STAGE_L_C", "5").set("STAGE_L_C_SP", "8,,6"));
  EXPECT_EQ(GSD::FLG_LIST, (std::array<int, 30>{1, 0, 1}));
  EXPECT_THAT(GSD::ROKUTEN_LIST, testing::Each(1));
  EXPECT_THAT(GSD::SHORTCUT_ARRAY, ElementsAre("0001", "9998", "9998", "9998"));
  // A lone number without a comma is not taken as a skill list, so the default levels stay. With a
  // comma, as in the next check, the empty first entry counts as 0.
  EXPECT_EQ(PLAYER_SLV_C::S_ATK_ARRAY, (SkillLevels{1, 1}));
  EXPECT_EQ(PLAYER_SLV_C::S_HL_ARRAY, (SkillLevels{0, 4}));
  const auto& normal = GSD::STAGE_LIST_GL;
  const auto& special = GSD::STAGE_SP_LIST_GL;
  // The stage counts follow the same rule: the lone 5 is passed over and the count is 1. In 8,,6
  // the empty entry gives 0, and stages past the end of the text get 1.
  EXPECT_THAT((std::array{normal[1].S_CLEAR_FLG, normal[2].S_CLEAR_FLG, normal[29].S_CLEAR_FLG, normal[0].FIELD_CNT,
                          special[0].FIELD_CNT, special[1].FIELD_CNT, special[19].FIELD_CNT}),
              ElementsAre(0, 1, 0, 1, 8, 0, 1));
}

TEST_F(SaveFamilies, WhatTheTablesLackIsDroppedAndIndexesAreLimited) {
  PreparedSave save;
  // Just 0001 survives: 8888 is in no table, 6000 is a piece of equipment and no supply, and a
  // count of -1 is no stack.
  save.set("C_INV_LIST_GL", "8888,1;0001,2;6000,1;0002,-1").set("O_INV_LIST_GL", "0001,1");
  save.set("E_INV_LIST_GL",
           "8888,0,0,0,0,0,0,0,0,0,0,0;6001,1,0,0,0,0,0,0,0,0,0,0;6000,4,0,0,0,0,0,0,0,0,0,0;"
           "6000,0,-3,60,9,59,8,-1,7,9,1,0,0,5,4;:::::");
  save.pet({50, 1}).pet({13, 99, 77, 1}).slate({20, 0}).slate({0, -1}).slate({19, 19});
  save.shortcuts({"0001", "8888", "", "6000"}).artifact(0, -1).set_entry("RENO_LIST_GL2", 1, 6);
  save.set("PL_GRASS", -7).set("PL_ORBK", -5).set("PL_SKILLPOINT", -3).gold(-120).gems(-40);
  load(save.level(10'000).bag_size(51).set("SHOP_RENSEILV", 30).set("SHOP_KOUKANLV", 0).set("PL_TIMEBER", 62));

  EXPECT_THAT(GSD::C_INV_LIST_GL, ElementsAre(CONSUME_INV_C{"0001", 2}));
  EXPECT_THAT(GSD::O_INV_LIST_GL, testing::IsEmpty());
  // The last piece stays but is trimmed. Effects 60 and -1 do not exist, so they go together with
  // their values 9 and 7, while 59 with its 8 remains. The 9 and the 4 are cut to 3, and the plus
  // value of -3 is allowed.
  EXPECT_THAT(GSD::E_INV_LIST_LIST_GL[0],
              ElementsAre(EQUIP_INV_C{"6000", 0, -3, 0, 0, 59, 8, 0, 0, 3, true, false, 0, 5, 3}));
  // Pet 50 does not exist and is dropped. Pet 13 stays, with its 99 cut to 5 and the unknown 77
  // removed along with the 1 that follows it.
  EXPECT_THAT(GSD::PET_INV_GL, ElementsAre(PET_INV_C{13, 5}));
  // Slate indexes run from 0 to 19, so 20 and -1 cost their entries.
  EXPECT_THAT(GSD::SLATE_INV_GL, ElementsAre(SLATE_C{19, 19}));
  EXPECT_THAT(GSD::SHORTCUT_ARRAY, ElementsAre("0001", "9998", "9998", "9998"));
  // Single numbers are moved to the nearest limit instead of being dropped: level 10,000 becomes
  // 9999, a shop level of 0 becomes 1 and one of 30 becomes 5.
  EXPECT_THAT((std::array{PL_LV, PL_EQINVSIZE, SHOP_RENSEILV, SHOP_KOUKANLV, PL_TIMEBER, GSD::ARTIFACT_LIST[0],
                          GSD::RENO_LIST_GL2[1]}),
              ElementsAre(9999, 50, 5, 1, 60, 0, 5));
  // Counts that play never takes below zero are raised to it; a debt and a sale's negative gems keep their sign.
  EXPECT_THAT((std::array{PL_GRASS, PL_ORBK, PL_SKILLPOINT}), ElementsAre(0, 0, 0));
  EXPECT_EQ(PL_GOLD, Decimal(-120));
  EXPECT_EQ(PL_ORVANE, -40);
  // Dropping and trimming lose data, so the file as it was is kept.
  EXPECT_TRUE(damage_was_noticed());
}

}  // namespace
