// The monkey's own judges: a fault that they miss would let every long round pass.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <set>

#include "engine/platform/files.h"
#include "monkey/apart.h"
#include "monkey/rounds.h"
#include "monkey/save_rules.h"
#include "support/prepared_save.h"
#include "support/temp_dir.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(MonkeySaveRules, NameEachCountBelowZeroAndASaveThatDoesNotLoad) {
  const TempDir dir;
  middle_game().write(dir.path());
  // An empty text means no problems. This sound save is the baseline, so the reports below must
  // come from what each step spoils.
  EXPECT_EQ(save_problems(dir.path()), "");

  // Four counts are spoilt in one save, so a check that stopped at the first would miss the other
  // three.
  middle_game().orbs(-2).material(3, -1).item("1001", -4).bag_size(-10).write(dir.path());
  const std::string problems = save_problems(dir.path());
  for (const char* expected : {"PL_ORBK is -2", "PL_IRON is -1", "a stack of 1001 is -4", "PL_EQINVSIZE is -10"})
    EXPECT_THAT(problems, HasSubstr(expected));

  middle_game().write(dir.path());
  // A save that loads is still reported when such a kept file lies beside it; the sound save is
  // written again first, so nothing else is wrong.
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

  // An exception's text becomes the report of a finding; it must not pass for a crash.
  const Outcome thrown = run_apart([]() -> std::string { throw std::runtime_error("an exception"); }, log);
  EXPECT_EQ(thrown.kind, Outcome::Kind::kFinding);
  EXPECT_EQ(thrown.report, "an exception");

  const Outcome crash = run_apart(
      []() -> std::string {
        // SIGKILL cannot be caught and runs no cleanup, so the words must have left the process
        // before it is raised. The test itself lives on because run_apart() runs the job in
        // another process.
        std::fputs("last words\n", stderr);
        std::fflush(stderr);
        ::raise(SIGKILL);
        // Not reached; it gives the lambda its text to return.
        return "";
      },
      log);
  EXPECT_EQ(crash.kind, Outcome::Kind::kCrashed);
  EXPECT_THAT(crash.report, HasSubstr("signal 9"));
  EXPECT_THAT(crash.report, HasSubstr("last words"));
}

// Every part gets a share of the round and a seed of its own, and the first finding ends the round.
TEST(MonkeyParts, ShareTheRoundOutAndStopAtTheFirstFinding) {
  const RoundOptions options{.folder = "unused", .seed = 7};
  std::vector<int64_t> counts;
  std::set<uint64_t> seeds;
  const auto clean = [&](uint64_t seed, int64_t count) {
    counts.push_back(count);
    seeds.insert(seed);
    return Outcome{};
  };
  // Seven steps in parts of at most three make 3, 3 and 1, and a round without a finding returns
  // the whole count, 7.
  EXPECT_EQ(run_in_parts(options, "test", "steps", 7, 3, clean), 7);
  EXPECT_THAT(counts, ElementsAre(3, 3, 1));
  // A set drops duplicates, so a size of three proves that no two parts shared a seed.
  EXPECT_EQ(seeds.size(), 3u);

  counts.clear();
  const auto finds_in_the_second = [&](uint64_t, int64_t count) {
    counts.push_back(count);
    return counts.size() == 2 ? Outcome{Outcome::Kind::kFinding, "found"} : Outcome{};
  };
  // The second part reports a finding, so the third, of one step, must not run, and the round
  // returns no count.
  EXPECT_EQ(run_in_parts(options, "test", "steps", 7, 3, finds_in_the_second), std::nullopt);
  EXPECT_THAT(counts, ElementsAre(3, 3));
}

}  // namespace
