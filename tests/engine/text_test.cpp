/*
 * Pins down how the text helpers treat empty input, neighbouring separators, characters outside
 * ASCII and broken UTF-8.
 */
#include "engine/base/text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TEST(Text, SplitsAndReplaces) {
  EXPECT_THAT(split(",a,,", ','), testing::ElementsAre("", "a", "", ""));
  EXPECT_THAT(split("", ','), testing::ElementsAre(""));
  EXPECT_EQ(replace_all("a-a", "a", "aa"), "aa-aa");
  EXPECT_EQ(trim(" \n"), "");
}

TEST(Text, CountsCharactersAndRepairsBrokenOnes) {
  EXPECT_EQ(clip_characters("勇者abc", 3), "勇者a");
  EXPECT_EQ(utf16_length("a勇\U0001F600"), 4);
  EXPECT_FALSE(is_valid_utf8("a\xE5\x8B"));
  // The cut-off sequence of two bytes becomes one replacement character, not two.
  EXPECT_EQ(decode_utf8("\xFFz\xE5\x8B"), U"\uFFFDz\uFFFD");
}

TEST(Text, FillingInLeavesOtherBracesAlone) {
  // Inserted text is not scanned again: the "{1}" put in for {0} stays, and 7 replaces only the
  // {1} of the pattern.
  EXPECT_EQ(fill_in("{1} {0} {0} {2} {x} {", "{1}", 7), "7 {1} {1} {2} {x} {");
}

}  // namespace
