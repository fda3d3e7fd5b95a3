// The monkey's touch rounds: lives of random touches, each in a process of its own, and the replay of one life.
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>

#include "driver/driver.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "monkey/apart.h"
#include "monkey/finger.h"
#include "monkey/rounds.h"
#include "monkey/save_rules.h"

namespace fs = std::filesystem;

namespace {

// Where a life tells its round how many touches it made before the game quit.
fs::path made_path(const fs::path& steps_path) { return steps_path.string() + ".made"; }

// Plays one life to its end and returns its finding, or "" for none. It runs under run_apart, so
// what the round needs to know besides the finding goes through files: the steps, and the number
// of touches made.
std::string play_life(const fs::path& data_dir, uint64_t seed, UtcTime clock, int64_t touches,
                      const fs::path& steps_path) {
  std::FILE* steps = std::fopen(steps_path.c_str(), "w");
  set_log_level(LogLevel::kWarning);
  Driver game({.data_dir = data_dir, .seed = seed, .clock = clock});
  game.wait_for_title();
  // Checked before the first touch, so that a fault that was there on starting is not put down to
  // the touches.
  if (std::string problems = save_problems(data_dir); !problems.empty()) return "on starting: " + problems;
  Finger finger(game, seed, steps);
  // The callback returns "" to play on. Reading the whole save is kept to every hundredth touch.
  std::string finding =
      finger.play(touches, [&](int64_t done) { return done % 100 == 0 ? save_problems(data_dir) : ""; });
  if (finding.empty()) game.quit();
  if (steps) std::fclose(steps);
  // The count can be lower than `touches` when the game quits early, and the round runs in another
  // process, so it learns the number from this file.
  replace_file(made_path(steps_path), std::to_string(finger.touches_made()));
  return finding;
}

// Played from sound saves without a server, the game has nothing to log as an error.
std::string logged_errors(const fs::path& log) {
  std::ifstream in(log);
  std::string errors;
  for (std::string line; std::getline(in, line);) {
    // The limit is tested before a line is added, so the text ends with the line that takes it to
    // 2000 characters or beyond.
    if (line.find(" error: ") != std::string::npos && errors.size() < 2000) errors += "    " + line + "\n";
  }
  return errors;
}

std::string utc_text(UtcTime time) {
  const CalendarTime at = to_calendar(time);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", at.year, at.month, at.day, at.hour, at.minute, at.second);
}

}  // namespace

// Each life goes through the same steps: choose a save, keep a copy of it, play it apart, then
// check the save and the log that it left. The first finding ends the round. Otherwise lives
// follow until the touches made add up to `touches`.
bool touch_round(const RoundOptions& options, int64_t touches, int64_t per_life) {
  const fs::path saves = options.folder / "saves", game = options.folder / "game", start = options.folder / "start";
  for (const char* kind : kSaveKinds) prepared(kind).write(saves / kind);
  bool have_game = false;
  int64_t done = 0;
  const UtcTime start_clock = *parse_utc(kDefaultClock);
  UtcTime clock = start_clock;
  const auto began = std::chrono::steady_clock::now();
  for (uint64_t life = 0; done < touches; ++life) {
    const uint64_t seed = seed_of_part(options.seed, life);
    // Every choice about this life is drawn from this one generator, so the order of the draws is
    // part of what a seed means. Another draw put in between would change all later choices of the
    // life.
    std::mt19937_64 pick(seed);
    std::string from = "the save that the life before left";
    // The first life has no save to go on from and takes a prepared one without drawing for it.
    // After that about two lives in three start from a prepared save, and the others go on with
    // the game folder as it is.
    if (!have_game || pick() % 3 != 0) {
      from = kSaveKinds[pick() % kSaveKinds.size()];
      copy_folder(saves / from, game);
      from = "the " + from + " save";
    }
    // Copied after the choice and before the play, since the life changes the game folder. A
    // report can then point to the exact state that the life began with.
    copy_folder(game, start);
    // Between two lives a player is away for minutes or days, and now and then sets the clock back.
    const double hours = pick() % 10 == 0 ? -std::uniform_real_distribution<double>(0, 30)(pick)
                                          : std::exponential_distribution<double>(0.2)(pick);
    // The wording of `from` decides which clock counts: "the save that the life before left" goes
    // on from the last clock, while "the new save" starts from the default one. Rewording these
    // texts would change the clock. An absence of 1.5 hours adds 5400 seconds.
    clock = (from.starts_with("the save that") ? clock : start_clock) +
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(hours * 3600));
    const int64_t count = std::min(per_life, touches - done);
    Outcome outcome = run_apart([&] { return play_life(game, seed, clock, count, options.folder / "steps"); },
                                options.folder / "log");
    // The save and the log are checked only when the life itself ended well, so a finding of the
    // life is not overwritten by what follows from it. A save problem comes before logged errors.
    if (outcome.ok()) {
      if (std::string problems = save_problems(game); !problems.empty())
        outcome = {Outcome::Kind::kFinding, "after the game quit: " + problems};
      else if (std::string errors = logged_errors(options.folder / "log"); !errors.empty())
        outcome = {Outcome::Kind::kFinding, "the game logged errors:\n" + errors};
    }
    if (!outcome.ok()) {
      fmt::print("monkey: FOUND in life {} of seed {}, after {} touches in all\n", life, options.seed, done);
      print_outcome(outcome);
      fmt::print("  it started from {}, kept in {}\n", from, start.string());
      fmt::print("  the last steps:\n{}", last_lines(options.folder / "steps", 12));
      fmt::print("  again: monkey --folder FOLDER --replay {} --life-seed {} --clock {} --touches {}\n", start.string(),
                 seed, utc_text(clock), count);
      return false;
    }
    // A life counts for at least one touch, even if its file is missing or says 0, so that the
    // loop always moves on. It counts for at most the number it was given.
    done +=
        std::clamp<int64_t>(std::atoll(read_file(made_path(options.folder / "steps")).value_or("1").c_str()), 1, count);
    have_game = true;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if ((life + 1) % 10 == 0)
      fmt::print("monkey: seed {}: {} touches in {} lives, {:.0f} s\n", options.seed, done, life + 1, seconds);
    std::fflush(stdout);
  }
  fmt::print("monkey: {} touches from seed {}, nothing found\n", done, options.seed);
  return true;
}

bool touch_rounds(const RoundOptions& options, int64_t touches, int64_t per_life, int jobs) {
  if (jobs == 1) return touch_round(options, touches, per_life);
  std::vector<pid_t> rounds;
  for (int job = 0; job < jobs; ++job) {
    // Text still in the stdio buffers would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t round = ::fork();
    if (round < 0) throw std::runtime_error("cannot fork");
    if (round == 0) {
      const RoundOptions own{options.folder / fmt::format("seed-{}", options.seed + job), options.seed + job};
      // The first jobs take the remainder: 10 touches among 3 jobs are shared as 4, 3 and 3.
      const int64_t share = touches / jobs + (job < touches % jobs ? 1 : 0);
      const bool clean = touch_round(own, share, per_life);
      // _exit does not flush the stdio buffers, so the report of the round would be lost without
      // this.
      std::fflush(nullptr);
      ::_exit(clean ? 0 : 1);
    }
    rounds.push_back(round);
  }
  bool clean = true;
  // Every child is waited for, even after one has failed. A round that a signal ended counts as
  // not clean, just as one that exits with 1.
  for (const pid_t round : rounds) {
    int status = 0;
    ::waitpid(round, &status, 0);
    clean = clean && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return clean;
}

// The replay plays on a copy, so `start` keeps its state and the same life can be played again.
bool replay_life(const RoundOptions& options, const fs::path& start, uint64_t life_seed, UtcTime clock,
                 int64_t touches) {
  const fs::path game = options.folder / "game";
  copy_folder(start, game);
  const Outcome outcome = run_apart(
      [&] { return play_life(game, life_seed, clock, touches, options.folder / "steps"); }, options.folder / "log");
  if (outcome.ok()) {
    fmt::print("monkey: the life played {} touches, nothing found\n", touches);
    return true;
  }
  fmt::print("monkey: FOUND\n");
  print_outcome(outcome);
  fmt::print("  the last steps:\n{}", last_lines(options.folder / "steps", 12));
  return false;
}
