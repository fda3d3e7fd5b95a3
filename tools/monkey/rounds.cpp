#include "monkey/rounds.h"

#include <fmt/format.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "core/player_wallet.h"
#include "core/save_families.h"
#include "core/save_store.h"
#include "driver/driver.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "monkey/apart.h"
#include "monkey/finger.h"
#include "monkey/save_rules.h"
#include "saves/prepared_save.h"
#include "saves/saved_file.h"

namespace fs = std::filesystem;

namespace {

fs::path save_file(const fs::path& data_dir) { return data_dir / XPlayerPrefs::SaveFileName; }

// The game of a child process: quiet but for warnings, so that its log holds what matters.
Driver start_game(const fs::path& data_dir, uint64_t seed) {
  set_log_level(LogLevel::kWarning);
  return Driver({.data_dir = data_dir, .seed = seed});
}

// Where a life tells its round how many touches it made before the game quit.
fs::path made_path(const fs::path& steps_path) { return steps_path.string() + ".made"; }

std::string play_life(const fs::path& data_dir, uint64_t seed, UtcTime clock, int64_t touches,
                      const fs::path& steps_path) {
  std::FILE* steps = std::fopen(steps_path.c_str(), "w");
  set_log_level(LogLevel::kWarning);
  Driver game({.data_dir = data_dir, .seed = seed, .clock = clock});
  game.wait_for_title();
  if (std::string problems = save_problems(data_dir); !problems.empty()) return "on starting: " + problems;
  Finger finger(game, seed, steps);
  std::string finding =
      finger.play(touches, [&](int64_t done) { return done % 100 == 0 ? save_problems(data_dir) : ""; });
  if (finding.empty()) game.quit();
  if (steps) std::fclose(steps);
  replace_file(made_path(steps_path), std::to_string(finger.touches_made()));
  return finding;
}

// Played from sound saves without a server, the game has nothing to log as an error.
std::string logged_errors(const fs::path& log) {
  std::ifstream in(log);
  std::string errors;
  for (std::string line; std::getline(in, line);) {
    if (line.find(" error: ") != std::string::npos && errors.size() < 2000) errors += "    " + line + "\n";
  }
  return errors;
}

std::string utc_text(UtcTime time) {
  const CalendarTime at = to_calendar(time);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", at.year, at.month, at.day, at.hour, at.minute, at.second);
}

void print_outcome(const Outcome& outcome) {
  fmt::print("  {}\n", outcome.kind == Outcome::Kind::kCrashed ? "a crash" : "a fault");
  fmt::print("  {}\n", outcome.report);
}

}  // namespace

PreparedSave prepared(std::string_view kind) {
  return kind == "maxed" ? maxed_game() : kind == "middle" ? middle_game() : PreparedSave();
}

void copy_folder(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

uint64_t seed_of_part(uint64_t seed, uint64_t part) {
  uint64_t z = seed + 0x9E3779B97F4A7C15ull * (part + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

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
    std::mt19937_64 pick(seed);
    std::string from = "the save that the life before left";
    if (!have_game || pick() % 3 != 0) {
      from = kSaveKinds[pick() % kSaveKinds.size()];
      copy_folder(saves / from, game);
      from = "the " + from + " save";
    }
    copy_folder(game, start);
    // Between two lives a player is away for minutes or days, and now and then sets the clock back.
    const double hours = pick() % 10 == 0 ? -std::uniform_real_distribution<double>(0, 30)(pick)
                                          : std::exponential_distribution<double>(0.2)(pick);
    clock = (from.starts_with("the save that") ? clock : start_clock) +
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(hours * 3600));
    const int64_t count = std::min(per_life, touches - done);
    Outcome outcome = run_apart([&] { return play_life(game, seed, clock, count, options.folder / "steps"); },
                                options.folder / "log");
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
    std::fflush(nullptr);
    const pid_t round = ::fork();
    if (round < 0) throw std::runtime_error("cannot fork");
    if (round == 0) {
      const RoundOptions own{options.folder / fmt::format("seed-{}", options.seed + job), options.seed + job};
      const int64_t share = touches / jobs + (job < touches % jobs ? 1 : 0);
      const bool clean = touch_round(own, share, per_life);
      std::fflush(nullptr);
      ::_exit(clean ? 0 : 1);
    }
    rounds.push_back(round);
  }
  bool clean = true;
  for (const pid_t round : rounds) {
    int status = 0;
    ::waitpid(round, &status, 0);
    clean = clean && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return clean;
}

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

namespace {

// Saves without end, as fast as it can: each save is a new state, so that a kill may leave the old or the new.
[[noreturn]] void save_until_killed(int ready) {
  const char byte = 1;
  if (::write(ready, &byte, 1) != 1) ::_exit(1);
  for (int n = 0;; ++n) {
    PLAYER_C::PL_GOLD -= 1;
    PLAYER_C::PL_SAVE();
    if (n % 3 == 0) INVITEM_SAVE::INVSAVE(INVITEM_SAVE::kBags);
  }
}

std::string kill_while_saving(const fs::path& data_dir, uint64_t seed, int kills) {
  Driver game = start_game(data_dir, seed);
  game.wait_for_title();
  if (std::string problems = save_problems(data_dir); !problems.empty()) return "the start after a kill: " + problems;
  // How long a save takes here, so that the kills spread over whole saves.
  const auto before = std::chrono::steady_clock::now();
  for (int n = 0; n < 4; ++n) {
    PLAYER_C::PL_GOLD -= 1;
    PLAYER_C::PL_SAVE();
  }
  const double save_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count() / 4;
  std::mt19937_64 random(seed);
  int mid_write = 0;
  for (int kill = 0; kill < kills; ++kill) {
    int ends[2];
    if (::pipe(ends) != 0) return "cannot make a pipe";
    const pid_t saver = ::fork();
    if (saver < 0) return "cannot fork";
    if (saver == 0) {
      ::close(ends[0]);
      save_until_killed(ends[1]);
    }
    ::close(ends[1]);
    char byte = 0;
    const bool ready = ::read(ends[0], &byte, 1) == 1;
    ::close(ends[0]);
    const double delay = std::uniform_real_distribution<double>(0, 5 * save_seconds)(random);
    if (ready) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
    ::kill(saver, SIGKILL);
    int status = 0;
    ::waitpid(saver, &status, 0);
    if (!ready) return "the saving process ended before it began";
    if (std::string problems = save_problems(data_dir); !problems.empty())
      return fmt::format("kill {}, {:.1f} ms into saving: {}", kill, delay * 1000, problems);
    // A temporary file left behind shows that the kill came in the middle of writing one.
    for (const char* name : {"xplayerprefs.sav.tmp", "preferences.json.tmp"}) {
      std::error_code ignored;
      if (fs::remove(data_dir / name, ignored)) ++mid_write;
    }
  }
  std::ofstream(data_dir.parent_path() / "kills-mid-write", std::ios::app) << mid_write << "\n";
  game.quit();
  return "";
}

}  // namespace

bool kill_round(const RoundOptions& options, int kills) {
  // A start on the save that the kills left: it must load it whole and play on.
  constexpr int kKillsPerStart = 25;
  const fs::path game = options.folder / "kill-game";
  fs::remove_all(game);
  fs::remove(options.folder / "kills-mid-write");
  maxed_game().write(game);
  int done = 0;
  for (uint64_t part = 0; done < kills; ++part) {
    const int count = std::min(kKillsPerStart, kills - done);
    const uint64_t seed = seed_of_part(options.seed, part);
    const Outcome outcome =
        run_apart([&] { return kill_while_saving(game, seed, count); }, options.folder / "kill-log");
    if (!outcome.ok()) {
      fmt::print("kills: FOUND after {} kills, in part {} of seed {}\n", done, part, options.seed);
      print_outcome(outcome);
      fmt::print("  the save is in {}\n", game.string());
      return false;
    }
    done += count;
  }
  int mid_write = 0;
  std::ifstream counts(options.folder / "kills-mid-write");
  for (int count = 0; counts >> count;) mid_write += count;
  fmt::print(
      "kills: {} kills while saving, {} of them in the middle of writing a file; every next start found a whole "
      "save\n",
      done, mid_write);
  return true;
}

namespace {

// A limit on the size of the files that this process writes fails a write as a full disk does.
void limit_file_size(rlim_t bytes) {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = std::min(bytes, limit.rlim_max);
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

std::string play_on_a_full_disk(const fs::path& data_dir, uint64_t seed) {
  Driver game = start_game(data_dir, seed);
  game.wait_for_title();
  const std::optional<std::string> old_file = read_file(save_file(data_dir));
  ::signal(SIGXFSZ, SIG_IGN);
  limit_file_size(256);
  PLAYER_C::PL_GOLD -= 1;
  PLAYER_C::PL_SAVE();
  if (std::string finding = Finger(game, seed, nullptr).play(200); !finding.empty()) return "with no room: " + finding;
  const std::optional<std::string> file_then = read_file(save_file(data_dir));
  limit_file_size(RLIM_INFINITY);
  if (file_then != old_file) return "a save with no room changed the file";
  if (std::string problems = save_problems(data_dir); !problems.empty()) return "with no room: " + problems;

  PLAYER_C::PL_GOLD -= 1;
  PLAYER_C::PL_SAVE();
  const Decimal gold = PLAYER_C::PL_GOLD;
  if (SavedFile(data_dir).gold() != gold) return "with room again, the game did not save what it holds";
  game.quit();
  return "";
}

}  // namespace

bool full_disk_round(const RoundOptions& options) {
  const fs::path game = options.folder / "full-disk-game";
  fs::remove_all(game);
  middle_game().write(game);
  Outcome outcome = run_apart([&] { return play_on_a_full_disk(game, options.seed); }, options.folder / "disk-log");
  if (outcome.ok()) {
    outcome = run_apart(
        [&] {
          start_game(game, options.seed).wait_for_title();
          return save_problems(game);
        },
        options.folder / "start-log");
  }
  if (!outcome.ok()) {
    fmt::print("full disk: FOUND, seed {}\n", options.seed);
    print_outcome(outcome);
    return false;
  }
  fmt::print("full disk: the old save stayed whole while there was no room, and the game saved once there was\n");
  return true;
}
