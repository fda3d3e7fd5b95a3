/*
 * Exercises the file, preferences, data directory and address-opening helpers against a real
 * temporary folder. The tests write through replace_file and look at the result with read_file, so
 * each leans on both working. A shared switch, fail_file_operation, makes a chosen later file
 * operation fail, which is how broken disks are imitated. It stays armed until it strikes or is
 * cleared.
 */
#include "engine/platform/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/platform/data_dir.h"
#include "engine/platform/open_url.h"
#include "engine/platform/preferences.h"
#include "support/temp_dir.h"

namespace {

// The path lies in a subfolder that does not exist yet, so the first replace_file also has to
// create it. The folder must be declared before the path, whose initialiser uses it.
class Files : public testing::Test {
 protected:
  TempDir folder;
  std::filesystem::path file = folder.path() / "new" / "file";
};

TEST_F(Files, TellsMissingFromUnreadable) {
  EXPECT_EQ(read_file(file), std::nullopt);
  replace_file(file, "12345");
  // The limit is inclusive: five bytes pass a limit of 5, while a limit of 4 throws instead of
  // cutting the text short.
  EXPECT_EQ(read_file(file, 5), "12345");
  EXPECT_THROW(read_file(file, 4), FileError);
  EXPECT_THROW(read_file(folder.path()), FileError);
}

TEST_F(Files, AFailureAtAnyStepIsReportedAndLeavesAWholeFile) {
  // Each pass fails one operation later than the last. The loop ends when the replacement succeeds
  // with the failure still pending, meaning that every operation has had its turn.
  for (int step = 1;; ++step) {
    replace_file(file, "old");
    fail_file_operation(step);
    try {
      replace_file(file, "the new", Sync::kToDisk);
      EXPECT_TRUE(file_failure_pending()) << "step " << step << " failed unnoticed";
      EXPECT_GT(step, 5);  // open, write, sync, close, rename
      break;
    } catch (const FileError&) {
      // A step may also fail after the new file has taken the old one's place, so either text will
      // do, but never a part or mixture.
      EXPECT_THAT(read_file(file).value(), testing::AnyOf("old", "the new"));
      EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    }
  }
  // Clears the failure that the last pass left pending.
  fail_file_operation(0);
  EXPECT_EQ(read_file(file), "the new");
}

TEST_F(Files, KeptCopiesAreNeverOverwrittenOrRepeated) {
  replace_file(file, "first");
  const auto first = keep_copy(file);
  EXPECT_EQ(keep_copy(file), first);
  replace_file(file, "unreadable");
  // The first operation inside keep_copy fails, yet the contents must survive the replacement that
  // follows.
  fail_file_operation(1);
  const auto second = keep_copy(file);
  replace_file(file, "third");
  EXPECT_EQ(read_file(first), "first");
  EXPECT_EQ(read_file(second), "unreadable");
}

TEST_F(Files, PreferencesOutliveARestartAndKeepADamagedFile) {
  replace_file(file, R"({"backup":"cut sho)");
  Preferences store(file);
  EXPECT_EQ(store.get("backup", "none"), "none");
  store.set("id", "a\"\n勇");
  store.save();
  EXPECT_EQ(Preferences(file).get("id"), "a\"\n勇");
  EXPECT_EQ(read_file(file.string() + ".kept-1"), R"({"backup":"cut sho)");
}

// The store is written out at every save, values that need no escapes by a quicker way than the rest; both must
// give the JSON library's own text, byte for byte.
TEST_F(Files, PreferencesAreWrittenAsTheJsonLibraryWritesThem) {
  // Exactly 16 characters, so the values below place their special characters right after one or
  // two full runs, at index 16 or 32.
  const std::string sixteen = "Zm9vYmFyYmF6cXV4";
  const std::string values[] = {"",
                                "Zm9v/+==",
                                sixteen + sixteen + "Zm9v",
                                sixteen + "\"" + sixteen,
                                sixteen + "\\",
                                sixteen + sixteen + "\n",
                                "\x7f~ !#$%&'()*<>?@[]^`{|}",
                                sixteen + "\x01",
                                sixteen + "勇者" + sixteen,
                                sixteen + "\xff\xfe" + sixteen};
  Preferences store(file);
  nlohmann::json expected = nlohmann::json::object();
  for (size_t i = 0; i < std::size(values); ++i) {
    store.set("key " + std::to_string(i), values[i]);
    expected["key " + std::to_string(i)] = values[i];
  }
  store.save();
  // With the replace handler the library writes bytes that are not UTF-8 as U+FFFD, where its
  // default would throw.
  EXPECT_EQ(read_file(file), expected.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

TEST_F(Files, ADataDirectoryHasOneOwnerAtATime) {
  {
    const DataDirLock lock(folder.path());
    // The lock also holds against a second owner within the same process.
    EXPECT_THAT([&] { DataDirLock{folder.path()}; },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("already running")));
  }
  EXPECT_NO_THROW(DataDirLock{folder.path()});
  replace_file(file, "no folder");
  EXPECT_THROW(DataDirLock{file}, FileError);
}

TEST(Desktop, TheDataDirectoryFollowsXdg) {
  setenv("HOME", "/home/hero", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(default_data_dir(), "/data/orvane");
  // A relative XDG_DATA_HOME is ignored and the path under HOME is used.
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(default_data_dir(), "/home/hero/.local/share/orvane");
}

TEST(Desktop, OpensOnlyWebAndStoreAddresses) {
  std::vector<std::string> opened;
  use_url_opener([&](const std::string& url) { opened.push_back(url); });
  for (const char* url :
       {"HTTPS://example.org/?a=$(b)", "file:///etc/passwd", "--help", "/bin/sh", "https://a\nb", ""}) {
    open_url(url);
  }
  // The opener refers to a local vector, so it has to be taken out before the test returns.
  use_url_opener({});
  EXPECT_THAT(opened, testing::ElementsAre("HTTPS://example.org/?a=$(b)"));
}

}  // namespace
