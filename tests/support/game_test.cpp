/*
 * Drives the playtest program as a child process through a protocol of one line out and one JSON
 * line back. Touches, waits and questions about the screen all go through command, which turns a
 * refusal or a lost game into an exception. The questions parse a fresh answer on each call, so
 * what they return is a snapshot that the next tap or wait can outdate.
 */
#include "support/game_test.h"

#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"

namespace {

using nlohmann::json;

constexpr double kTitleSeconds = 1.7;
constexpr double kBounceSeconds = 0.3;

}  // namespace

void GameTest::start(const PreparedSave& save) {
  // The running game must be gone before its data directory is overwritten, or it could still
  // write there.
  game_.reset();
  save.write(data_dir());
  launch();
}

void GameTest::launch() {
  std::vector<std::string> arguments = {program_dir() / "playtest", "--data-dir", data_dir(), "--seed",
                                        std::to_string(seed),       "--clock",    clock};
  // These are read at each launch, so a TestServer has to exist before the game is started.
  if (!settings().server_host.empty()) arguments.insert(arguments.end(), {"--server", settings().server_host});
  if (!settings().ca_file.empty()) arguments.insert(arguments.end(), {"--ca-file", settings().ca_file});
  // Without this the assignment below would start the new process before ending the old one, and
  // two games would share one data directory.
  game_.reset();
  game_ = std::make_unique<ChildProcess>(arguments);
  // This is also the first command, so a program that did not come up throws here.
  wait(kTitleSeconds);
}

void GameTest::restart() {
  quit();
  launch();
}

void GameTest::quit() {
  if (game_) {
    // finish closes the game's input and waits for it to end. A crash fails the test too, as a
    // signal gives 128 or more.
    EXPECT_EQ(game_->finish(), 0);
  }
  game_.reset();
}

// The destructor of ChildProcess sends SIGKILL, so the game gets no chance to save.
void GameTest::kill() { game_.reset(); }

std::string GameTest::command(const std::string& line) {
  if (!game_) throw std::runtime_error(line + ": the game is not running");
  game_->write_line(line);
  const std::optional<std::string> answer = game_->read_line();
  if (!answer) throw std::runtime_error(line + ": the game has ended");
  // The answer is compared as raw text, so "ok" must be its first key and have no spaces around
  // it.
  if (!answer->starts_with(R"({"ok":true)")) throw std::runtime_error(line + ": " + *answer);
  return *answer;
}

void GameTest::tap(const std::string& path) { command("tap " + path); }

void GameTest::tap(std::initializer_list<const char*> paths) {
  for (const char* path : paths) tap(path);
}

void GameTest::type(const std::string& text) { command("type " + text); }

void GameTest::escape() { command("escape"); }

void GameTest::wait(double seconds) { command(fmt::format("wait {}", seconds)); }

void GameTest::wait_until(const std::function<bool()>& condition, double limit, double step) {
  // The condition is tested before any waiting and once more at the limit: with limit 1 and step
  // 0.5 it is tested at 0, 0.5 and 1 s, and then this throws.
  for (double waited = 0; !condition(); waited += step) {
    if (waited >= limit)
      throw std::runtime_error(fmt::format("waited {} s in vain; on screen:\n{}", limit, screen_text()));
    wait(step);
  }
}

void GameTest::sync() { command("sync"); }

std::string GameTest::text(const std::string& path) { return json::parse(command("text " + path))["text"]; }

std::string GameTest::screen_text() {
  const json screen = json::parse(command("screen"));
  std::string all;
  for (const json& label : screen["texts"]) all += label["text"].get<std::string>() + "\n";
  return all;
}

bool GameTest::says(const std::string& part) { return contains(screen_text(), part); }

bool GameTest::shows(const std::string& path) {
  const json screen = json::parse(command("screen"));
  return std::any_of(screen["texts"].begin(), screen["texts"].end(), [&](const json& label) {
    // The added slashes make whole names match: "Gem" is found in "Panel/Gem/Text" but not in
    // "Panel/GemCost".
    return contains("/" + label["path"].get<std::string>() + "/", "/" + path + "/");
  });
}

GameTest::DrawnText GameTest::drawn(const std::string& path) {
  const json screen = json::parse(command("screen"));
  // The labels are listed from back to front, so the first match from the end is the topmost.
  for (auto label = screen["texts"].rbegin(); label != screen["texts"].rend(); ++label) {
    if (!("/" + (*label)["path"].get<std::string>()).ends_with("/" + path)) continue;
    const json& area = (*label)["area"];
    return {area[0], area[1], area[2], area[3], (*label)["size"]};
  }
  throw std::runtime_error("no label " + path + " is drawn");
}

std::vector<GameTest::DrawnText> GameTest::drawn_saying(const std::string& part) {
  const json screen = json::parse(command("screen"));
  std::vector<DrawnText> found;
  for (const json& label : screen["texts"]) {
    if (!contains(label["text"].get<std::string>(), part)) continue;
    const json& area = label["area"];
    found.push_back({area[0], area[1], area[2], area[3], label["size"]});
  }
  return found;
}

std::vector<GameTest::ScreenButton> GameTest::buttons() {
  const json screen = json::parse(command("screen"));
  std::vector<ScreenButton> found;
  for (const json& button : screen["buttons"])
    found.push_back({button["path"], button["label"], button["handlers"], button["fields"]});
  return found;
}

bool GameTest::can_tap(const std::string& path) {
  // The slash in front stops "BTN1" from matching "SetBTN1".
  return std::ranges::any_of(buttons(),
                             [&](const ScreenButton& button) { return ("/" + button.path).ends_with("/" + path); });
}

void GameTest::expect_clean(const std::string& name) {
  // Lets a window that has just opened settle, so that the picture and the audit don't catch it in
  // mid-swing.
  wait(kBounceSeconds);
  if (const char* folder = std::getenv("ORVANE_SHOTS")) command(fmt::format("shot {}/{}.png", folder, name));
  // An empty list dumps as "[]"; otherwise the failure message shows the problems themselves.
  EXPECT_EQ(json::parse(command("audit"))["problems"].dump(1), "[]") << "in " << name;
}
