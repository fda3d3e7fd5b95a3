/*
 * Covers the two records that the equipment code keeps in the preference store: the donated kinds
 * with their milestone flags, and the rolls laid up for the mirror. Each test starts on an empty
 * data directory, writes through the game's own code or plants a raw value, and then loads again.
 * Damaged values must load as empty, without an error and without remains of the earlier state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/save_codecs.h"
#include "core/save_store.h"
#include "engine/platform/settings.h"
#include "equipment/collection.h"
#include "equipment/mirror_rolls.h"
#include "support/temp_dir.h"

namespace {

using namespace testing;
using EncryptScript::EncStr;

class WithStore : public Test {
 protected:
  // The unload has to follow the change of directory. Otherwise values cached by the previous test
  // would still be served.
  WithStore() {
    settings().data_dir = dir_.path();
    XPlayerPrefs::unload();
  }

  // What the next run of the game would find.
  static std::vector<int> rolls_after_restart() {
    // Dropping the cached store forces LOAD() to read from disk, so only what was really saved
    // comes back.
    XPlayerPrefs::unload();
    FLG_MANAGE_C rolls;
    rolls.LOAD();
    return rolls.MIRROR_LIST;
  }

 private:
  ::TempDir dir_;
};

using Collection = WithStore;
using MirrorRolls = WithStore;

std::vector<int> padded(std::vector<int> flags) {
  flags.resize(25);
  return flags;
}

TEST_F(Collection, IsStoredUnderThreeKeysAndLoadsBack) {
  GSD::EQCOLDIC = {"0101", "0050"};
  GSD::EQCOL_FLGLIST = padded({0, 42});
  EQCOL_SAVE_C::EQCOL_SAVE();
  EQCOL_SAVE_C::EQCOL_FLG_SAVE();
  // The same text goes under all three keys.
  for (const char* key : {"EQDGLL", "GQDGLL", "FQDGLL"}) {
    EXPECT_EQ(EncryptScript::DecStr(XPlayerPrefs::GetString(key)), "0101,0050");
  }
  for (const char* key : {"EQGGLLFL", "GGFGLLFL", "GQDGLLFL"}) {
    EXPECT_EQ(EncryptScript::DecStr(XPlayerPrefs::GetString(key)),
              "0,42,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  }

  // Cleared so that the values checked below can come only from the load.
  GSD::EQCOLDIC.clear();
  GSD::EQCOL_FLGLIST.clear();
  EQCOL_SAVE_C::EQCOL_LOAD();
  EXPECT_THAT(GSD::EQCOLDIC, ElementsAre("0101", "0050"));
  EXPECT_FALSE(ContinueObject::EQCOL_ITEM_GET_CHECK(0));
  // Any flag other than 0 counts as claimed, as 42 does here.
  EXPECT_TRUE(ContinueObject::EQCOL_ITEM_GET_CHECK(1));
  EXPECT_TRUE(ContinueObject::EQCOL_LIST_CHECK("0050"));
  EXPECT_FALSE(ContinueObject::EQCOL_LIST_CHECK("0051"));
  EXPECT_TRUE(ContinueObject::EQCOL_LIST_CHECK("051"));
}

TEST_F(Collection, AnEmptyOrDamagedRecordLoadsAsEmpty) {
  // The last one decrypts properly to an empty text. It must give no ids at all, not a list with
  // one empty id.
  for (const std::string& stored : {std::string(), std::string("12345678"), std::string(24, '!'), EncStr("")}) {
    GSD::EQCOLDIC = {"0050"};
    XPlayerPrefs::SetString("GQDGLL", stored);
    EQCOL_SAVE_C::EQCOL_LOAD();
    EXPECT_THAT(GSD::EQCOLDIC, IsEmpty()) << stored;
  }
}

TEST_F(Collection, AlwaysLoadsTwentyFiveFlags) {
  // One unreadable flag discards the whole list, not just itself: 7,x,9 loads as zeros. Beyond the
  // twenty-fifth entry nothing matters, so the x in the last case does no harm.
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"", {}},
      {"not a cipher text", {}},
      {EncStr("7,x,9"), {}},
      {EncStr("7,0,9"), {7, 0, 9}},
      {EncStr(EQCOL_SAVE_C::EQCOLFLGLIST_CREATE(std::vector(25, 3)) + ",4,x"), std::vector(25, 3)},
  };
  for (const auto& [stored, flags] : cases) {
    GSD::EQCOL_FLGLIST = {1};
    XPlayerPrefs::SetString("GQDGLLFL", stored);
    EQCOL_SAVE_C::EQCOL_LOAD();
    EXPECT_EQ(GSD::EQCOL_FLGLIST, padded(flags)) << stored;
  }
}

TEST_F(MirrorRolls, AUsedRollIsGoneAfterARestart) {
  FLG_MANAGE_C rolls{{100, 0, 24}};
  // The argument is how many rolls to drop from the front. The shortened list is saved at once, so
  // a restart cannot bring a used roll back.
  rolls.MIRROR_INDEX_NEXT(1);
  EXPECT_THAT(rolls_after_restart(), ElementsAre(0, 24));
  EXPECT_EQ(GSD::STR_DEC(XPlayerPrefs::GetString("SVAR419")), R"({"MIRROR_LIST":[0,24]})");

  // Dropping more than the two that are left empties the list.
  rolls.MIRROR_INDEX_NEXT(5);
  EXPECT_THAT(rolls.MIRROR_LIST, IsEmpty());
}

TEST_F(MirrorRolls, AreDrawnAnewAndSavedOnceFewerThanTwoAreLeft) {
  Random random;
  FLG_MANAGE_C rolls{{7, 8}};
  rolls.ALL_LIST_RECREATE(random);
  EXPECT_THAT(rolls.MIRROR_LIST, ElementsAre(7, 8));

  // One roll is left now, which is below the two needed, so the next call replaces the list.
  rolls.MIRROR_INDEX_NEXT(1);
  rolls.ALL_LIST_RECREATE(random);
  EXPECT_THAT(rolls.MIRROR_LIST, AllOf(SizeIs(AllOf(Ge(130u), Le(159u))), Each(AllOf(Ge(0), Le(100)))));
  EXPECT_EQ(rolls_after_restart(), rolls.MIRROR_LIST);
}

TEST_F(MirrorRolls, ADamagedValueCountsAsAbsent) {
  EXPECT_FALSE(FLG_MANAGE_C::decode("not packed"));
  // Besides broken text and wrong types, a single roll outside 0 to 100 makes the whole list count
  // as absent.
  for (const char* json : {"", "{", "[1,2]", "{}", R"({"MIRROR_LIST":3})", R"({"MIRROR_LIST":[1,"2"]})",
                           R"({"MIRROR_LIST":[1,101]})", R"({"MIRROR_LIST":[-1,1]})"}) {
    XPlayerPrefs::SetString("SVAR419", GSD::STR_ENC(json));
    // The value must reach the disk before the helper unloads the store and reads it again.
    XPlayerPrefs::Save();
    EXPECT_THAT(rolls_after_restart(), IsEmpty()) << json;
  }
}

}  // namespace
