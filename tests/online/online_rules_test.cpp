// The wire formats, read and written without the game around them. Expected texts are written out from the forms.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "character/artifact_levels.h"
#include "character/base_stats.h"
#include "core/player_hero.h"
#include "core/player_identity.h"
#include "core/player_progress.h"
#include "core/player_records.h"
#include "core/player_upgrades.h"
#include "core/player_wallet.h"
#include "core/save_codecs.h"
#include "engine/base/text.h"
#include "engine/platform/http.h"
#include "equipment/collection.h"
#include "items/item_fixture.h"
#include "online/ranking.h"
#include "online/ranking_form.h"
#include "online/ranking_reply.h"
#include "online/transfer_record.h"
#include "online/version_check.h"
#include "pets/owned_pets.h"
#include "pets/owned_slates.h"
#include "pets/pet_table.h"
#include "pets/slate_table.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

// The reply splits at ";" and counts only if its first part is "var" and at least three parts are
// there, so "var;GET06" sets no flag. The third part names the blocked versions: where it is
// empty, as in "var;;;GET06", nothing is blocked, though the fourth part is still read.
TEST(VersionReply, CountsOnlyWithVarAndThreeParts) {
  struct Case {
    const char* reply;
    const char* version;
    VersionVerdict verdict;
  };
  const Case cases[] = {
      {"var;x;1.0.4,1.0.5", "1.0.5", {.counts = true, .blocked = true}},
      {"var;;1.0.5", "1.0", {.counts = true, .blocked = true}},  // a substring is enough
      {"var;;1.0.5;XX9XX", "1.0.5", {.counts = true, .blocked = true, .clears_block = true}},
      {"var;;;GET06", "1.0", {.counts = true, .special_tab = true}},
      {"GET06;;1.0", "1.0", {}},
      {"var;GET06", "1.0", {}},
      {"", "1.0", {}},
      {"<html>500 var</html>", "1.0", {}},
  };
  for (const Case& c : cases) {
    const VersionVerdict v = read_version_reply(c.reply, c.version);
    // The reader reports blocked and clears_block side by side, and neither cancels the other. A
    // flag added to VersionVerdict has to join both ties, or it goes unchecked.
    EXPECT_EQ(std::tie(v.counts, v.blocked, v.clears_block, v.special_tab),
              std::tie(c.verdict.counts, c.verdict.blocked, c.verdict.clears_block, c.verdict.special_tab))
        << c.reply;
  }
}

class Ranking : public ItemTest {};

// Six comma-separated fields stand before the "@" (id, name, level, value, seconds, generation)
// and the equipment follows it. The name goes in as given, so a caller encodes it first, or passes
// plain text to see how an unreadable name is handled.
std::string rank_row(const std::string& name_field, const std::string& value = "-1234567") {
  return "P1," + name_field + ",7," + value + ",90061,3@6000,3,0,3,12,0,0,0,0,0,0;";
}

TEST_F(Ranking, ReadsTheRowsBeforeEachHash) {
  const std::string aki = EncryptScript::EncStr("Aki");
  // A row is closed by its "#", so "tail" is dropped. The two rows share the id P1 and still stay
  // separate.
  const auto rows = read_rank_list("OK$" + rank_row(aki) + "#" + rank_row("ab", "0") + "#tail");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[0].name, "Aki");
  EXPECT_EQ((*rows)[0].level, "7");
  EXPECT_EQ((*rows)[0].value, -1234567);
  EXPECT_EQ((*rows)[0].generation, "3");
  EXPECT_EQ((*rows)[0].id, "P1");
  EXPECT_EQ((*rows)[0].equipment, "6000,3,0,3,12,0,0,0,0,0,0;");
  // "ab" gives no readable name, but the row is kept under a fallback name instead of being lost.
  EXPECT_EQ((*rows)[1].name, "error");
  // 90061 seconds are 25 * 3600 + 60 + 1; hours run on past 24 and are not turned into days.
  EXPECT_EQ(play_time_text((*rows)[0].seconds), "25h 01m 01s");
  EXPECT_EQ(play_time_text(59), "00h 00m 59s");

  // The second row has no closing "#", which is why one row is left. Equality plays no part: the
  // flood test below keeps 250 identical rows.
  EXPECT_EQ(read_rank_list("OK$" + rank_row(aki) + "#" + rank_row(aki))->size(), 1u);
  EXPECT_TRUE(read_rank_list("OK$" + rank_row(aki))->empty());
  // "OK" without rows is a valid, empty ranking, while another status or an empty reply yields no
  // list at all. Callers have to tell these two results apart.
  EXPECT_TRUE(read_rank_list("OK")->empty());
  EXPECT_FALSE(read_rank_list("NG$" + rank_row(aki) + "#"));
  EXPECT_FALSE(read_rank_list(""));
}

TEST_F(Ranking, PassesOverRowsThatDoNotRead) {
  const std::string aki = EncryptScript::EncStr("Aki");
  // Of these six rows the last two are read. The unreadable name falls back to "player", and the
  // control character is dropped from the long name. That literal is split after \x01 because a
  // hex escape swallows each hex digit that follows, and the "D" of "Duke" is one.
  const std::string reply = "OK$P1,x,1,2,3#" +                             // no "@"
                            std::string("P1,x,1,2@;#") +                   // five fields
                            rank_row(aki, "12x") + "#" +                   // no number
                            rank_row(aki, "18446744073709551616") + "#" +  // beyond 64 bits
                            rank_row("!!!notbase64") + "#" +
                            rank_row(EncryptScript::EncStr("Grand\x01"
                                                           "Duke of the Northern Marches")) +
                            "#";
  const auto rows = read_rank_list(reply);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[0].name, "player");
  EXPECT_EQ((*rows)[1].name, "GrandDuke of the Northern Marches");
}

TEST_F(Ranking, ReadsEveryRowButStopsAFloodOfThem) {
  std::string reply = "OK$";
  for (int i = 0; i < 250; ++i) reply += rank_row("ab") + "#";
  EXPECT_EQ(read_rank_list(reply)->size(), 250u);
  // A reply as large as the client takes, of the smallest rows that read: far more than any ranking holds.
  std::string flood = "OK$";
  while (flood.size() + 16 < kMaxReplyBytes) flood += "P,ab,1,2,3,4@;#";
  // Each added row is 15 characters long and the loop leaves 16 free, so the reply stays below
  // kMaxReplyBytes. Rows beyond kMostRows are cut off, and the list is still returned.
  EXPECT_EQ(read_rank_list(flood)->size(), kMostRows);
}

// The reply is "rank;players". The flag can suppress the text even for a good reply, and a rank
// that is no number gives an empty text, so markup in the reply does not reach the screen text.
TEST(OwnRank, SaysTheRankOrNothing) {
  EXPECT_EQ(own_rank_text("3;120", true), "Among 120 players, your Rank is 3 .");
  EXPECT_EQ(own_rank_text("3;120", false), "");
  EXPECT_EQ(own_rank_text("NG", true), "");
  EXPECT_EQ(own_rank_text("x<br />;1", true), "");
  EXPECT_EQ(own_rank_text("", true), "");
}

class Registration : public ItemTest {};

// ElementsAre checks position as well as content, so a field that is moved or inserted fails here.
// The encoded PL_NAME_E is sent unchanged as pname, while the plain PL_NAME goes into arta after
// "NN".
TEST_F(Registration, SendsTheTwentyOneFieldsInTheirOrder) {
  using namespace PLAYER_C;
  PL_ID = "P1234567890";
  PL_NAME = "Hero";
  PL_NAME_E = "SGVybw==";
  PL_LV = 70;
  PL_GOLD = -5000;
  PL_RC = 2;
  PL_MATERIAL = 600;
  PL_ORVANE = 12;
  PL_ORBK = 4;
  PL_TIME = 3600;
  PLDACC = 12;
  PL_GRASS = 9;
  PL_ART_COUNTER = 5;
  PL_MOB_COUNTER = 1200;
  G_CM = 3;
  SLATE_COUNTER = 1;
  PL_MACS = 4;
  PL_MFCS = 2;
  // Fields that a restore in another test may have set.
  PL_ENQ.clear();
  PL_SYOUGOU = PUBLISH = MATREBUFF = G_STR = 0;
  GSD::ARTIFACT_LIST.fill(0);
  GSD::ARTIFACT_LIST[0] = 2;
  GSD::O_INV_LIST_GL = {{"1007", 250}};
  GSD::C_INV_LIST_GL = {{"7016", 199}};
  // Two pieces of this bag are marked as worn, and peq sends the first of them, 0051, passing over
  // the unworn 0050 before it. The next bag holds only an unworn piece, so its slot is sent as
  // empty.
  GSD::E_INV_LIST_LIST_GL[0] = {{.ID = "0050", .PLUSVALUE = 3, .OP1 = 3, .OP1VALUE = 12},
                                {.ID = "0051", .EQFLG = true},
                                {.ID = "0052", .EQFLG = true}};
  GSD::E_INV_LIST_LIST_GL[1] = {{.ID = "0100"}};
  GSD::GANDID = "CHN";

  // A slot with nothing worn is still sent, as id 0000 with a last field of "00", so that peq
  // keeps six entries.
  const std::string empty = "0000,0,0,0,0,0,0,0,0,00;";
  EXPECT_THAT(
      rank_registration_form(),
      ElementsAre(Pair("pno", "P1234567890"), Pair("pname", "SGVybw=="), Pair("inqno", ""), Pair("plv", "70"),
                  Pair("pgold", "-5000"), Pair("pgen", "3"), Pair("pmat", "600"), Pair("porvane", "12"),
                  Pair("porb", "4"), Pair("ptime", "3600"), Pair("psb", "0"), Pair("ver", "1.0.0Z12O0"),
                  Pair("peq", "0051,0,0,0,0,0,0,0,0,0,0;" + empty + empty + empty + empty + empty), Pair("clfl", "0"),
                  Pair("arta",
                       "2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
                       "PUB0AC5MC1200GS3RE0DG1NNHeroMACS4MAFS2MIR999EQP199ADICHN"),
                  Pair("gtcc", "0"), Pair("sozc", "9"), Pair("flga", "0"), Pair("flgb", "0"), Pair("flgc", "0"),
                  Pair("flgd", "0")));
}

// A record as the server sends it back, built from the forms part by part.
struct RecordText {
  // Values are known by position alone. The number at the end of each row of ten is the index of
  // that row's first value: 3 is the id, 4 the level, 5 the gold, 30 the first float and 69 the
  // "44" that becomes G_CM. Inserting a value shifts all later ones and breaks the cases that
  // overwrite by index.
  std::vector<std::string> common = {"Hero2",       "",     "",
                                     "P1234567890", "70",   "-12345.5",
                                     "60",          "20",   "3",
                                     "12",  // 0 to 9
                                     "3600",        "11",   "12",
                                     "13",          "14",   "15",
                                     "16",          "500",  "17",
                                     "18",  // 10
                                     "19",          "20",   "1",
                                     "21",          "22",   "10",
                                     "100",         "1000", "600",
                                     "0",  // 20
                                     "0.3",         "23",   "2",
                                     "24",          "25",   "26",
                                     "0",           "3",    "27",
                                     "0",  // 30
                                     "28",          "5",    "1",
                                     "1",           "0",    "12",
                                     "1",           "0",    "1",
                                     "1",  // 40
                                     "1",           "0",    "0",
                                     "2",           "2",    "2",
                                     "31",          "32",   "33",
                                     "34",  // 50
                                     "35",          "36",   "37000000000",
                                     "38",          "39",   "40",
                                     "41",          "42",   "43",
                                     "44",  // 60
                                     "45",          "46",   "47",
                                     "48",          "0",    "49",
                                     "50",          "206",  "1",
                                     "0",                          // 70
                                     "CC",          "2",    "1"};  // 80
  // Three lists, each closed by "X". The 4 that ends the last one arrives as S_PS_ARRAY[19].
  std::string skills =
      "3,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0X1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0X"
      "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,4X";
  // The consumables come before the first "X" and the other items before the second; ";" parts the
  // entries within a list.
  std::string inventories = "0001,5;0006,7X1004,3X";
  std::string pets = "0,5,3,10,0,0,1,1";
  // Five colons part six lists, one for each equipment slot. This piece has 15 fields, the last
  // being its AWAKE value, 2.
  std::string storage = "0050,0,1,0,0,0,0,0,0,0,1,1,0,0,2;:::::";
  std::string artifacts = "2,0,0,5";
  // "Y" parts the sections and "X" the lists within one. The second section, "0,1", fills
  // ROKUTEN_LIST, so its index 1 holds 1. The third is "1,2X3,0X", whose second list puts 3 into
  // RENO_LIST_GL2[0].
  std::string map = "XXXXXXY0,1Y1,2X3,0XYY";
  // The second entry, ",0,0;", has an empty id and is left out when the bag is applied, so one
  // piece arrives.
  std::string bags = "0050,0,3,1,10,0,0,0,0,1,0,0,0,0;,0,0;:::::";
  std::string slates = "1,2,3,4,5,0;2,3,1,1,1,0";
  std::string collection = "0050,0061";  // the Lizard Ax is a weapon of its own kind, and can be donated too
  std::string collection_flags = "";
  std::optional<std::string> mirror_rolls;

  // The reader finds parts by their place between the "#" signs, so this order is part of the
  // format. The mirror rolls are added only when set, because a record may end without them.
  std::string text() const {
    std::string reply = "OK#" + join(common, ",");
    for (const std::string* part :
         {&skills, &inventories, &pets, &storage, &artifacts, &map, &bags, &slates, &collection, &collection_flags}) {
      reply += "#" + *part;
    }
    return mirror_rolls ? reply + "#" + *mirror_rolls : reply;
  }
};

class TransferRecordTest : public ItemTest {
 protected:
  // These start values differ from those in RecordText, so a test can tell a value that was
  // applied from one that was left alone.
  TransferRecordTest() {
    GSD::PETSET();
    GSD::SLATESET();
    PLAYER_C::PL_LV = 5;
    PLAYER_C::G_CM = 99;
    GSD::FLG_MANAGE_GL.MIRROR_LIST = {7, 8};
  }

  static void apply(const RecordText& record) {
    // Reading only builds the record, and applying it changes the game. A failed ASSERT_TRUE
    // leaves this helper but not the calling test, whose later checks then meet the fixture's
    // start values.
    auto read = read_transfer_record(record.text());
    ASSERT_TRUE(read);
    apply_transfer_record(std::move(*read));
  }
};

TEST_F(TransferRecordTest, AppliesEveryPartOfARecord) {
  apply(RecordText());
  using namespace PLAYER_C;
  EXPECT_EQ(PL_NAME, "Hero2");
  EXPECT_EQ(PL_ID, "P1234567890");
  EXPECT_EQ(PL_LV, 70);
  EXPECT_EQ(PL_GOLD, Decimal::parse("-12345.5").value());
  EXPECT_EQ(PL_ADDPOP, 0.3f);
  // This amount does not fit into 32 bits, so a narrower type on the way would show here.
  EXPECT_EQ(PL_ORVANE, 37000000000);
  EXPECT_EQ(GSD::BSLIST_GL[4].VALUE, 43);
  EXPECT_EQ(G_CM, 44);
  EXPECT_EQ(CLEARCODE, "CC");
  EXPECT_EQ(FIRSTPET_FLG, 1);
  EXPECT_EQ(PLAYER_SLV_C::S_ATK_ARRAY[0], 3);
  EXPECT_EQ(PLAYER_SLV_C::S_PS_ARRAY[19], 4);
  EXPECT_THAT(GSD::C_INV_LIST_GL, ElementsAre(CONSUME_INV_C{"0001", 5}, CONSUME_INV_C{"0006", 7}));
  EXPECT_THAT(GSD::O_INV_LIST_GL, ElementsAre(ITEM_INV_C{"1004", 3}));
  EXPECT_THAT(GSD::PET_INV_GL, ElementsAre(PET_INV_C{0, 5, 3, 10, 0, 0, 1, 1}));
  // Stored pieces come back unlocked and bag pieces locked, none worn; a piece of 14 fields is not awakened.
  EXPECT_THAT(GSD::E_ARCHIVE_LIST_GL[0], ElementsAre(EQUIP_INV_C{.ID = "0050", .PLUSVALUE = 1, .AWAKE = 2}));
  EXPECT_THAT(
      GSD::E_INV_LIST_LIST_GL[0],
      ElementsAre(EQUIP_INV_C{.ID = "0050", .PLUSVALUE = 3, .OP1 = 1, .OP1VALUE = 10, .EQRANK = 1, .LOCKFLG = true}));
  EXPECT_EQ(GSD::ARTIFACT_LIST[3], 5);
  EXPECT_EQ(GSD::ROKUTEN_LIST[1], 1);
  EXPECT_EQ(GSD::RENO_LIST_GL2[0], 3);
  // The text has six numbers for a slate and the slate has seven members: the lock, sixth, is set
  // to 1 on restoring and is not taken from the text.
  EXPECT_THAT(GSD::SLATE_INV_GL, ElementsAre(SLATE_C{1, 2, 3, 4, 5, 1, 0}, SLATE_C{2, 3, 1, 1, 1, 1, 0}));
  EXPECT_THAT(GSD::EQCOLDIC, ElementsAre("0050", "0061"));
  // An empty flags part still gives the full list of 25 zeros.
  EXPECT_EQ(GSD::EQCOL_FLGLIST, std::vector<int>(25));
  EXPECT_THAT(GSD::FLG_MANAGE_GL.MIRROR_LIST, ElementsAre(7, 8));
}

TEST_F(TransferRecordTest, AShortRecordKeepsTheRest) {
  RecordText record;
  // This is the shortest list of values that is accepted. G_CM, at index 69, lies beyond the cut
  // and so keeps the fixture's 99.
  record.common.resize(kRequiredCommon);
  FLG_MANAGE_C rolls{{40, 41}};
  record.mirror_rolls = rolls.encode();
  // Two flags are fewer than the list holds; the rest are filled with zeros up to 25.
  record.collection_flags = "1,1";
  apply(record);
  EXPECT_EQ(PLAYER_C::PL_LV, 70);
  EXPECT_EQ(PLAYER_C::G_CM, 99);
  EXPECT_THAT(GSD::FLG_MANAGE_GL.MIRROR_LIST, ElementsAre(40, 41));
  EXPECT_EQ(GSD::EQCOL_FLGLIST.size(), 25u);
  EXPECT_EQ(GSD::EQCOL_FLGLIST[1], 1);
  EXPECT_EQ(GSD::EQCOL_FLGLIST[2], 0);
}

TEST_F(TransferRecordTest, RefusesARecordThatDoesNotHoldTogether) {
  // Each case spoils one part of a record that otherwise reads, so the refusal can be put down to
  // that part. "7O" ends in the letter O, the leading ":" moves a weapon into the second slot's
  // list, and "::::" makes five lists where six are needed.
  const std::vector<std::pair<const char*, std::function<void(RecordText&)>>> cases = {
      {"too few values", [](RecordText& r) { r.common.resize(kRequiredCommon - 1); }},
      {"a level that is no number", [](RecordText& r) { r.common[4] = "7O"; }},
      {"a level out of range", [](RecordText& r) { r.common[4] = "0"; }},
      {"a bag too large", [](RecordText& r) { r.common[7] = "5000"; }},
      {"a float that is not finite", [](RecordText& r) { r.common[30] = "nan"; }},
      {"gold beyond the decimal's range", [](RecordText& r) { r.common[5] = "1e9999"; }},
      {"a name that does not decipher", [](RecordText& r) { r.common[1] = "!!!!"; }},
      {"a skill list too short", [](RecordText& r) { r.skills = "1,2X3X4X"; }},
      {"an unknown item", [](RecordText& r) { r.inventories = "9876,5XX"; }},
      {"equipment among the supplies", [](RecordText& r) { r.inventories = "0050,1XX"; }},
      {"an unknown pet", [](RecordText& r) { r.pets = "999,1,0,0,0,0,0,0"; }},
      {"a pet of seven fields", [](RecordText& r) { r.pets = "0,1,0,0,0,0,0"; }},
      {"a piece in the wrong slot", [](RecordText& r) { r.storage = ":0050,0,1,0,0,0,0,0,0,0,1,1,0,0,2;::::"; }},
      {"an unknown effect", [](RecordText& r) { r.bags = "0050,0,3,77,10,0,0,0,0,1,0,0,0,0;:::::"; }},
      {"five equipment lists", [](RecordText& r) { r.bags = "::::"; }},
      {"an artifact level out of range", [](RecordText& r) { r.artifacts = "99999"; }},
      {"a map without its parts", [](RecordText& r) { r.map = "XXXXXX"; }},
      {"a machine level out of range", [](RecordText& r) { r.map = "XXXXXXYY0X99XYY"; }},
      {"an unknown slate word", [](RecordText& r) { r.slates = "900,2,3,4,5,0"; }},
      {"a collected id that is no equipment", [](RecordText& r) { r.collection = "0001"; }},
      {"a packed part that does not unpack", [](RecordText& r) { r.mirror_rolls = "1F8B00B1"; }},
  };
  for (const auto& [what, spoil] : cases) {
    RecordText record;
    spoil(record);
    EXPECT_FALSE(read_transfer_record(record.text())) << what;
    // The record carries level 70, so a level still at 5 shows that a refused reading has not
    // written it into the game.
    EXPECT_EQ(PLAYER_C::PL_LV, 5) << what;
  }
  for (const char* reply : {"", "OK", "OK#1#2#3", "<html><body>502 Bad Gateway</body></html>"}) {
    EXPECT_FALSE(read_transfer_record(reply)) << reply;
  }
  // A reply cut off in transit still starts with "OK#", so the status alone does not prove it
  // whole.
  const std::string whole = RecordText().text();
  EXPECT_FALSE(read_transfer_record(whole.substr(0, whole.size() / 2)));
}

TEST_F(TransferRecordTest, AnUploadSendsFourteenFieldsInTheirForms) {
  using namespace PLAYER_C;
  PL_ID = "P1";
  PASS_STR = "SP123456789";
  // The amount has to go out as plain digits, without grouping or exponent.
  PL_GOLD = -1'000'000'120;
  // With the lists emptied, the expected texts below consist of separators alone.
  GSD::C_INV_LIST_GL.clear();
  GSD::O_INV_LIST_GL.clear();
  GSD::E_INV_LIST_LIST_GL = {};
  GSD::E_ARCHIVE_LIST_GL = {};
  GSD::PET_INV_GL.clear();
  // The lock 1 and the last member 7 are not sent as they are: the text ends in a single 0 after
  // the first five numbers.
  GSD::SLATE_INV_GL = {{1, 2, 3, 4, 5, 1, 7}};
  const FormFields form = transfer_form();
  std::vector<std::string> names;
  for (const auto& [name, value] : form) names.push_back(name);
  EXPECT_THAT(names, ElementsAre("pid", "common", "sslist", "invlist", "eqlist", "petlist", "arclist", "artlist",
                                 "pidp", "maplist", "slatelist", "eqcollist", "eqcolflglist", "flgmanage"));
  const std::vector<std::string> common = split(form[1].second, ',');
  ASSERT_EQ(common.size(), 83u);
  EXPECT_EQ(common[3], "P1");
  EXPECT_EQ(common[5], "-1000000120");
  EXPECT_EQ(common[29], "0");
  EXPECT_TRUE(form[2].second.ends_with("X"));
  EXPECT_EQ(form[3].second, "XX");
  // Bags are written with one colon more than the storage lists below, so the two forms are not
  // interchangeable.
  EXPECT_EQ(form[4].second, "::::::");
  EXPECT_EQ(form[5].second, "");
  EXPECT_EQ(form[6].second, ":::::");
  EXPECT_EQ(form[8].second, "SP123456789");
  EXPECT_TRUE(form[9].second.ends_with("YY"));
  EXPECT_EQ(form[10].second, "1,2,3,4,5,0");
}

TEST(TransferCode, IsSPAndNineDigits) {
  for (int i = 0; i < 50; ++i) {
    const std::string code = new_transfer_code();
    // The length is asserted first because substr throws when it starts beyond the end of a
    // shorter code.
    ASSERT_EQ(code.size(), 11u);
    EXPECT_EQ(code.substr(0, 2), "SP");
    // The digits are three groups of 100 to 998, as in SP123456789 with 123, 456 and 789. The
    // lower bound also proves that each group has three digits, since stoi would accept fewer.
    for (size_t at : {2u, 5u, 8u}) {
      const int part = std::stoi(code.substr(at, 3));
      EXPECT_TRUE(part >= 100 && part <= 998) << code;
    }
  }
}

}  // namespace
