// The monkey's own judges: a fault that they miss would let every long round pass.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include "engine/platform/files.h"
#include "monkey/apart.h"
#include "monkey/save_rules.h"
#include "support/prepared_save.h"
#include "support/temp_dir.h"

namespace {

using testing::HasSubstr;

TEST(MonkeySaveRules, NameEachCountBelowZeroAndASaveThatDoesNotLoad) {
  const TempDir dir;
  middle_game().write(dir.path());
  EXPECT_EQ(save_problems(dir.path()), "");

  middle_game().orbs(-2).material(3, -1).item("1001", -4).bag_size(-10).write(dir.path());
  const std::string problems = save_problems(dir.path());
  for (const char* expected : {"PL_ORBK is -2", "PL_IRON is -1", "a stack of 1001 is -4", "PL_EQINVSIZE is -10"})
    EXPECT_THAT(problems, HasSubstr(expected));

  middle_game().write(dir.path());
  replace_file(dir.path() / "xplayerprefs.sav.kept-1", "old");
  EXPECT_THAT(save_problems(dir.path()), HasSubstr("kept xplayerprefs.sav.kept-1"));

  replace_file(dir.path() / "xplayerprefs.sav", "SAVEDATA cut short");
  EXPECT_THAT(save_problems(dir.path()), HasSubstr("the save does not load"));
}

TEST(MonkeyApart, TellsAFindingFromACrashAndKeepsTheLog) {
  const TempDir dir;
  const auto log = dir.path() / "log";
  EXPECT_TRUE(run_apart([] { return std::string(); }, log).ok());

  const Outcome finding = run_apart([] { return std::string("stuck"); }, log);
  EXPECT_EQ(finding.kind, Outcome::Kind::kFinding);
  EXPECT_EQ(finding.report, "stuck");

  const Outcome thrown = run_apart([]() -> std::string { throw std::runtime_error("an exception"); }, log);
  EXPECT_EQ(thrown.kind, Outcome::Kind::kFinding);
  EXPECT_EQ(thrown.report, "an exception");

  const Outcome crash = run_apart(
      []() -> std::string {
        std::fputs("last words\n", stderr);
        std::fflush(stderr);
        ::raise(SIGKILL);
        return "";
      },
      log);
  EXPECT_EQ(crash.kind, Outcome::Kind::kCrashed);
  EXPECT_THAT(crash.report, HasSubstr("signal 9"));
  EXPECT_THAT(crash.report, HasSubstr("last words"));
}

}  // namespace
