// build/bot: plays a new game by touch, as fast as the CPU allows, and prints a line for each milestone with the
// game time at which it was passed.
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "bot/sensible_player.h"
#include "engine/base/log.h"

namespace {

// Fractions of a second are cut off, and the hours neither wrap nor get padded: 3725.9 gives
// 1:02:05.
std::string clock_text(double seconds) {
  const auto whole = static_cast<int64_t>(seconds);
  return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

int play(int argc, char** argv) {
  DriverOptions chosen;
  PlayLimits limits;
  std::string folder;
  PlayerVoice voice;
  CLI::App options("Plays a new game of Orvane by touch and prints its milestones.", "bot");
  options.add_option("--seed", chosen.seed, "Of the random source")->capture_default_str();
  options.add_option("--hours", limits.hours, "Of game time at most")->capture_default_str();
  options.add_flag("--to-retirement", limits.stop_at_retirement, "Retire as soon as that is possible, and stop");
  options.add_flag("--trace", voice.taps, "Print every tap tried on standard error");
  options.add_flag(
      "--explain", voice.reasons,
      "Print how the pieces, points and enhancing were weighed, and where the hero fell, on standard error");
  options.add_option("--data-dir", folder, "Where the save lives; a new temporary folder if not given");
  try {
    options.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports a request for help through the same exception; exit prints the help or the
    // error and gives the matching status, zero for help.
    return options.exit(error);
  }

  const bool own_folder = folder.empty();
  // In memory where the system offers it: the game saves every few seconds.
  const std::filesystem::path scratch =
      std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  // The process id keeps bots running side by side out of each other's saves.
  chosen.data_dir = own_folder ? scratch / fmt::format("orvane-bot-{}", getpid()) : std::filesystem::path(folder);
  // A folder left under a reused process id would bring in an old save; a folder given by the user
  // is never emptied.
  if (own_folder) std::filesystem::remove_all(chosen.data_dir);
  std::filesystem::create_directories(chosen.data_dir);
  // Gone however the game ends, a failure included.
  const std::unique_ptr<const std::filesystem::path, void (*)(const std::filesystem::path*)> scratch_folder(
      own_folder ? &chosen.data_dir : nullptr, [](const std::filesystem::path* path) {
        // The overload with an error code does not throw, since an exception leaving this deleter
        // would end the program. With a null pointer, for a given folder, the deleter is not
        // called at all.
        std::error_code ignored;
        std::filesystem::remove_all(*path, ignored);
      });
  set_log_level(LogLevel::kWarning);
  int status = 0;
  {
    Driver game(chosen);
    SensiblePlayer player(
        game,
        [](const Milestone& milestone) {
          fmt::print("{:>9}  {}\n", clock_text(milestone.seconds), milestone.what);
          // Standard output into a pipe or file is buffered in blocks, so without this the
          // milestones would show up late.
          std::fflush(stdout);
        },
        voice);
    try {
      player.play(limits);
    } catch (const std::exception& error) {
      // Caught here rather than in main, so that the game still quits and the retirement check
      // still runs.
      fmt::print(stderr, "bot: {}\n", error.what());
      status = 1;
    }
    game.quit();
    if (limits.stop_at_retirement) {
      const auto& seen = player.milestones();
      // Relies on the wording of the milestone: its text must begin with "retired".
      const bool retired = std::ranges::any_of(seen, [](const Milestone& m) { return m.what.starts_with("retired"); });
      if (!retired) {
        fmt::print(stderr, "bot: the hero had not retired within {} hours\n", limits.hours);
        status = 1;
      }
    }
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return play(argc, argv);
  } catch (const std::exception& error) {
    // Reached by failures outside the playing itself, such as a folder that cannot be created.
    // Catching them also guarantees that the stack unwinds, which removes the scratch folder.
    fmt::print(stderr, "bot: {}\n", error.what());
    return 1;
  }
}
