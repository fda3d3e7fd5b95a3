// Random play against a server on this machine that answers every request with a random reply.
#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <random>

#include "driver/driver.h"
#include "engine/base/log.h"
#include "engine/platform/settings.h"
#include "loopback/loopback_server.h"
#include "monkey/apart.h"
#include "monkey/finger.h"
#include "monkey/rounds.h"
#include "monkey/save_rules.h"
#include "saves/prepared_save.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t kTouchesPerLife = 300;

// Bodies that a broken or hostile server might send: nothing, noise, a lot, and near misses of what the game reads.
ServerReply random_reply(std::mt19937_64& random) {
  const auto below = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  static const std::array<int, 8> kStatuses = {200, 200, 200, 200, 204, 404, 500, 503};
  static const std::array<std::string, 11> kWords = {
      "GET06", "GET0", "OK", "NG", "{", "}", ",", "\"", "-1", "\xff", std::string(1, '\0')};
  ServerReply reply;
  reply.status = kStatuses[below(kStatuses.size())];
  switch (below(5)) {
    case 0: break;
    case 1:
      for (size_t n = below(200); n > 0; --n) reply.body += static_cast<char>(below(256));
      break;
    case 2: reply.body.assign(1 + below(4'000'000), static_cast<char>('0' + below(10))); break;
    default:
      for (size_t n = 1 + below(30); n > 0; --n) reply.body += kWords[below(kWords.size())];
  }
  return reply;
}

std::string play_against(const fs::path& data_dir, uint64_t seed, int64_t touches, const fs::path& steps_path,
                         std::atomic<int64_t>& replies) {
  std::mt19937_64 server_random(seed ^ 0x5eed);
  const LoopbackServer server([&](const ServerRequest&) {
    ++replies;
    return random_reply(server_random);
  });
  setenv("no_proxy", "127.0.0.1", 1);
  settings().server_host = settings().publisher_host = server.host();
  settings().ca_file = data_dir.parent_path() / "server.pem";
  server.write_certificate(settings().ca_file);
  set_log_level(LogLevel::kError);
  std::FILE* steps = std::fopen(steps_path.c_str(), "w");
  Driver game({.data_dir = data_dir, .seed = seed});
  game.wait_for_title();
  Finger finger(game, seed, steps);
  // Now and then the finger waits for the replies, so that they are read in every state the game can be in.
  std::string finding = finger.play(touches, [&](int64_t done) {
    if (done % 3 == 0) game.sync();
    return done % 100 == 0 ? save_problems(data_dir) : "";
  });
  if (finding.empty()) game.quit();
  if (steps) std::fclose(steps);
  std::ofstream(data_dir.parent_path() / "replies-served", std::ios::app) << replies.load() << "\n";
  return finding;
}

}  // namespace

bool reply_round(const RoundOptions& options, int64_t touches) {
  const fs::path game = options.folder / "reply-game", served = options.folder / "replies-served";
  fs::remove(served);
  std::string kind;  // of the save that the last life started from
  const std::optional<int64_t> done =
      run_in_parts(options, "replies", "touches", touches, kTouchesPerLife, [&](uint64_t seed, int64_t count) {
        kind = kSaveKinds[seed % kSaveKinds.size()];
        fs::remove_all(game);
        prepared(kind).write(game);
        return run_apart(
            [&] {
              std::atomic<int64_t> replies = 0;
              return play_against(game, seed, count, options.folder / "reply-steps", replies);
            },
            options.folder / "reply-log");
      });
  if (!done) {
    fmt::print("  it started from the {} save\n  the last steps:\n{}", kind,
               last_lines(options.folder / "reply-steps", 12));
    return false;
  }
  fmt::print("replies: {} touches against a server that answered {} requests at random, nothing found\n", *done,
             sum_of_counts(served));
  return true;
}
