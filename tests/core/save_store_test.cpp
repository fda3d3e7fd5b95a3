/*
 * Checks the key-value save store through its public calls and through the bytes it leaves on
 * disk. unload() stands in for a restart: the next access loads again, so a value seen after it
 * has come from the file or from the Base64 backup in the preferences. The failure tests arm a
 * numbered file operation or replace the file, then look at which of the two copies the store came
 * back with.
 */
#include <limits>

#include "core/save_model.h"
#include "core/store_test_base.h"
#include "engine/platform/encoding.h"
#include "engine/platform/preferences.h"

namespace {

using namespace XPlayerPrefs;
namespace fs = std::filesystem;

class SaveStore : public StoreTestBase {
 protected:
  // Both keys get one value, so a store that mixed an old and a new save would show as unequal
  // halves.
  static void save_pair(const std::string& value) {
    SetString("first", value);
    SetString("second", value);
    Save();
  }

  static std::string pair_after_restart() {
    unload();
    return GetString("first") + "/" + GetString("second");
  }
};

TEST_F(SaveStore, WritesTheBytesThatPythonMakes) {
  SetString("PL_LV", "1");
  SetString("name", "勇\"\n");
  // Keys match without regard to case. A string entry keeps its first spelling, PL_LV, while the
  // vector set below as v and then V stays under v but takes V as its Key.
  SetString("pl_lv", "12");
  SetFloat("f", 0.1f);
  SetInt("i", -7);
  SetBool("b", true);
  SetVector2("v", {0, 0});
  SetVector2("V", {1.5f, -2.5f});
  Save();

  // The header is struct.pack('<Ii', zlib.crc32(payload), len(payload)) after the tags.
  const std::string expected =
      *hex_decode("5341564544415441f8b017bd32010000") +
      R"({"strPool":{"PL_LV":{"Key":"PL_LV","Value":"12"},"name":{"Key":"name","Value":"勇\"\n"}},)"
      R"("floatPool":{"f":{"Key":"f","Value":0.1}},"intPool":{"i":{"Key":"i","Value":-7}},)"
      R"("boolPool":{"b":{"Key":"b","Value":true}},"vector2Pool":{"v":{"Key":"V","ValueX":1.5,"ValueY":-2.5}},)"
      R"("vector3Pool":{},"IsLoaded":false})";
  EXPECT_EQ(file_bytes(), expected);
  unload();
  EXPECT_EQ(preferences().get("xplayerprefs.sav_bkdata"), base64_encode(expected));
  EXPECT_EQ(GetString("NAME"), "勇\"\n");
  EXPECT_EQ(GetFloat("f"), 0.1f);
  EXPECT_EQ(GetInt("i"), -7);
  EXPECT_EQ(GetVector2("v"), (Vector2{1.5f, -2.5f}));
  EXPECT_TRUE(HasKey("b"));
}

TEST_F(SaveStore, KeepsPoolsApartAndDeletesFromAll) {
  SetString("a", "text");
  SetInt("a", 4);
  SetString("b", "later");
  SetVector3("c", {1, 2, 3});
  // An infinite float is not stored at all, so the key does not come into being.
  SetFloat("d", std::numeric_limits<float>::infinity());
  EXPECT_EQ(GetFloat("a", 9), 9);
  EXPECT_EQ(GetInt("a"), 4);
  EXPECT_FALSE(HasKey("d"));

  DeleteKey("A");
  EXPECT_FALSE(HasKey("a"));
  EXPECT_EQ(GetString("b"), "later");
  Save();
  unload();
  EXPECT_EQ(GetVector3("c"), (Vector3{1, 2, 3}));

  // No Save follows, and unload() writes nothing, so DeleteAll has to reach the disk by itself.
  DeleteAll();
  unload();
  EXPECT_FALSE(HasKey("b"));
}

TEST_F(SaveStore, WritesOnlyWhatDiffersAndABatchOnlyOnce) {
  save_pair("old");
  // With the file gone, a second save of equal content must not bring it back; this shows that the
  // write was skipped.
  fs::remove(file);
  save_pair("old");
  EXPECT_FALSE(fs::exists(file));
  {
    const SaveBatch outer;
    {
      const SaveBatch inner;
      save_pair("new");
    }
    EXPECT_FALSE(fs::exists(file));
  }
  EXPECT_EQ(pair_after_restart(), "new/new");
}

TEST_F(SaveStore, AFailedWriteLeavesAWholeStoreAndIsRetried) {
  for (const bool retry : {false, true}) {
    // Fails the first file operation of the save, then the second, and so on, until a save
    // finishes with the failure still pending. That nth is one more than the operations a save
    // takes, so the check below demands at least eight.
    int nth = 1;
    for (;; ++nth) {
      SCOPED_TRACE(nth);
      start_afresh();
      save_pair("old");
      fail_file_operation(nth);
      save_pair("new");
      if (file_failure_pending()) break;
      // Nothing has changed since the failed save, so this writes only if the store does not count
      // the failed content as saved.
      if (retry) Save();
      EXPECT_EQ(pair_after_restart(), retry ? "new/new" : "old/old");
    }
    fail_file_operation(0);
    EXPECT_GT(nth, 8);
  }
}

TEST_F(SaveStore, AFileCutOrChangedAnywhereGivesWayToTheBackup) {
  save_pair("whole");
  const std::string good = file_bytes();
  for (size_t at = 0; at < good.size(); ++at) {
    std::string changed = good;
    changed[at] = static_cast<char>(changed[at] ^ 0x80);
    for (const std::string& bytes : {good.substr(0, at), changed}) {
      replace_file(file, bytes);
      ASSERT_EQ(pair_after_restart(), "whole/whole") << "at byte " << at;
      // Frees number 1, so that the next damaged file is kept under the same name.
      fs::remove(kept_copy(1));
    }
  }
}

TEST_F(SaveStore, KeepsEachUnusableFileAndWritesAGoodOne) {
  save_pair("whole");
  // One file without a full header, then two with a valid header around broken JSON and around
  // JSON that is not an object.
  const std::vector<std::string> unusable = {"short", XPlayerPrefsSaveModel::file_image("{\"strPool\":"),
                                             XPlayerPrefsSaveModel::file_image("[]")};
  for (const std::string& bytes : unusable) {
    replace_file(file, bytes);
    EXPECT_EQ(pair_after_restart(), "whole/whole");
    Save();
    EXPECT_THAT(file_bytes(), testing::EndsWith("\"IsLoaded\":true}"));
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(read_file(kept_copy(i + 1)), unusable[i]);

  // The first operation after a restart is the read, so this failure must also lead to the backup.
  fail_file_operation(1);
  EXPECT_EQ(pair_after_restart(), "whole/whole") << "a read error";
}

TEST_F(SaveStore, ReadsPastMarksTrailingBytesAndBadEntries) {
  // The number under "first" is dropped alone, which gives the empty half of "/kept"; "second" is
  // read although it has no Key.
  const std::string payload = R"({"other":1,"strPool":{"first":{"Value":5},"second":{"Value":"kept"}}})";
  const std::string bytes = XPlayerPrefsSaveModel::file_image("\xEF\xBB\xBF" + payload) + "trailing";
  replace_file(file, bytes);
  EXPECT_EQ(pair_after_restart(), "/kept");
  EXPECT_EQ(read_file(kept_copy(1)), bytes);
}

TEST_F(SaveStore, StartsEmptyWithoutAFileOrWithNothingUsable) {
  save_pair("old");
  // A missing file starts the store empty, although a backup was saved; only a file that is
  // present but unusable leads to it.
  fs::remove(file);
  EXPECT_EQ(pair_after_restart(), "/");

  replace_file(file, "damaged");
  preferences().set("xplayerprefs.sav_bkdata", "not Base64!");
  preferences().save();
  EXPECT_EQ(pair_after_restart(), "/");
  EXPECT_EQ(read_file(kept_copy(1)), "damaged");
}

}  // namespace
