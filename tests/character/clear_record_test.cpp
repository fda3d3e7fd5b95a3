/*
 * Checks the record of a cleared game: what is counted into it, how it is stored and read back,
 * and which equipment opens the end maze. The record lives in one global, which CLEAR_CHECK_FUNC()
 * fills and SAVE() and LOAD() exchange with a single packed string in the save.
 */
#include "character/clear_record.h"

#include "core/player_records.h"
#include "core/save_codecs.h"
#include "core/save_store.h"
#include "equipment/collection.h"
#include "equipment/equipment_piece.h"
#include "hero_test.h"

namespace {

using ClearRecord = HeroTest;

// The bags, the archive and the collection hold six entries but four different ids, and the two
// counts add up to four.
TEST_F(ClearRecord, CountsEachTreasureOnceWhereverItIs) {
  GSD::E_INV_LIST_LIST_GL[eq_slot::kWeapon] = {{.ID = "0100"}, {.ID = "0100"}};
  GSD::E_ARCHIVE_LIST_GL[GSD::ITEMDIC.at("0199").ITEM_EQ_ELEM] = {{.ID = "0199"}};
  GSD::EQCOLDIC = {"0100", "0299", "0320"};
  PLAYER_C::PL_TIME = 100'000;
  ContinueObject::CLEAR_CHECK_FUNC();
  EXPECT_EQ(GSD::CLEAR_MANAGE_GL, (CLEAR_C{.PTIME = 100'000, .ORVANE = 0, .GOSEN = 1, .ROKUTEN = 3}));
}

TEST_F(ClearRecord, IsStoredAsPackedJson) {
  // The play time is too large for 32 bits, so a narrower field would be noticed.
  const CLEAR_C record{"Ann", "P1", "", 5'000'000'000, 1, 0, 6, "x"};
  GSD::CLEAR_MANAGE_GL = record;
  CLEAR_C::SAVE();
  EXPECT_EQ(GSD::STR_DEC(XPlayerPrefs::GetString("SVAR400")),
            R"({"PNAME":"Ann","PID":"P1","AID":"","PTIME":5000000000,"ORVANE":1,"GOSEN":0,"ROKUTEN":6,"CODE":"x"})");
  // Emptied first, so that the comparison proves what LOAD() read.
  GSD::CLEAR_MANAGE_GL.VRESET();
  CLEAR_C::LOAD();
  EXPECT_EQ(GSD::CLEAR_MANAGE_GL, record);
}

TEST_F(ClearRecord, ADamagedValueGivesTheClearedRecord) {
  // The last value has a good PTIME before a bad GOSEN: nothing of a half-readable record may be
  // kept.
  for (const std::string& damaged : {std::string("not packed"), GSD::STR_ENC("{"), GSD::STR_ENC("[1]"),
                                     GSD::STR_ENC(R"({"PTIME":7,"GOSEN":"yes"})")}) {
    GSD::CLEAR_MANAGE_GL.ROKUTEN = 4;
    XPlayerPrefs::SetString("SVAR400", damaged);
    CLEAR_C::LOAD();
    EXPECT_EQ(GSD::CLEAR_MANAGE_GL, CLEAR_C{});
  }
}

TEST_F(ClearRecord, TheEndMazeWantsItsThreeEffectsInOrder) {
  // The shoes have the right effects with the first two swapped, which is not enough. The archived
  // accessory has them in order, so stored pieces count as well.
  GSD::E_INV_LIST_LIST_GL[eq_slot::kShoes] = {{.OP1 = 44, .OP2 = 43, .OP3 = 45}};
  EXPECT_FALSE(ContinueObject::SYUEN_CHECK());
  GSD::E_ARCHIVE_LIST_GL[eq_slot::kAccessory] = {{.OP1 = 43, .OP2 = 44, .OP3 = 45}};
  EXPECT_TRUE(ContinueObject::SYUEN_CHECK());
}

}  // namespace
