// build/monkey: plays the game at random and breaks it on purpose, and stops with a report at the first fault.
// docs/playtest.md tells how to run the long rounds.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "driver/driver.h"
#include "monkey/rounds.h"

// The exit code is 0 when nothing was found, 1 when a round or a replay found something, and 2
// when an exception ended the run. The try around the whole body also catches what the rounds
// throw.
int main(int argc, char** argv) try {
  RoundOptions options;
  // A count left at zero leaves its round out, so a run with no round asked for ends with 0.
  int64_t touches = 0, per_life = 400, payloads = 0, replies = 0, server_replies = 0;
  int kills = 0;
  int jobs = 1;
  bool full_disk = false;
  std::filesystem::path replay;
  uint64_t life_seed = 1;
  std::string clock = kDefaultClock;
  CLI::App app("Plays Orvane at random, kills it while it saves and feeds it damaged saves.", "monkey");
  app.add_option("--folder", options.folder, "Where the rounds keep their games, logs and reports")->required();
  app.add_option("--seed", options.seed, "Of every round")->capture_default_str();
  app.add_option("--touches", touches, "Random touches to make");
  app.add_option("--jobs", jobs, "Touch rounds at once, of seeds from --seed on, sharing the touches")
      ->capture_default_str();
  app.add_option("--per-life", per_life, "Touches before the game is quit and started again")->capture_default_str();
  app.add_option("--kills", kills, "Times to kill the game while it saves");
  app.add_flag("--full-disk", full_disk, "Play with no room for the save, then with room again");
  app.add_option("--payloads", payloads, "Damaged saves to feed to the loaders");
  app.add_option("--replies", replies, "Touches while a server on this machine answers at random");
  app.add_option("--server-replies", server_replies, "Damaged server replies to feed to the readers");
  app.add_option("--replay", replay, "Play one life from this data directory, as a report says")
      ->check(CLI::ExistingDirectory);
  app.add_option("--life-seed", life_seed, "Of the life to play again");
  app.add_option("--clock", clock, "When the life to play again starts")->capture_default_str();
  // Asking for help also arrives here as a ParseError. app.exit prints what belongs to it and
  // gives the exit code, which is 0 for help.
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  }
  std::filesystem::create_directories(options.folder);
  // Made absolute once, so that the paths built from it do not depend on the working directory.
  options.folder = std::filesystem::absolute(options.folder);
  // Read even when nothing is replayed, so a badly written clock ends any run with code 2.
  const std::optional<UtcTime> start = parse_utc(clock);
  if (!start) throw std::runtime_error(fmt::format("--clock is written like {}", kDefaultClock));
  // A replay runs alone: the options of the other rounds are not looked at, and only --touches is
  // shared with them.
  if (!replay.empty())
    return replay_life(options, std::filesystem::absolute(replay), life_seed, *start, touches) ? 0 : 1;
  bool clean = true;
  // Zero or less for --per-life or --jobs counts as 1.
  if (touches > 0) clean = touch_rounds(options, touches, std::max<int64_t>(per_life, 1), std::max(jobs, 1));
  // From here on each round runs only while clean is still true, so the game folder and logs of a
  // round with a finding are not followed by those of another.
  if (clean && kills > 0) clean = kill_round(options, kills);
  if (clean && full_disk) clean = full_disk_round(options);
  if (clean && payloads > 0) clean = payload_round(options, payloads);
  if (clean && replies > 0) clean = reply_round(options, replies);
  if (clean && server_replies > 0) clean = reader_round(options, server_replies);
  return clean ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "monkey: {}\n", error.what());
  return 2;
}
