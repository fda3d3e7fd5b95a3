// The fixture of game tests: the real game in build/playtest, started from a prepared save and played by touches.
// A command that fails, or an exception inside the game, throws and so fails the test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/prepared_save.h"
#include "support/temp_dir.h"

class GameTest : public testing::Test {
 protected:
  struct ScreenButton {
    std::string path, label;
    std::vector<std::string> handlers;
    std::map<std::string, std::string> fields;
  };
  // Where a label's lines stand on the screen (y up), and the size that they are drawn at.
  struct DrawnText {
    float left = 0, bottom = 0, right = 0, top = 0, size = 0;
  };

  // For the next start. The server and its certificate are taken from settings().
  int seed = 1;
  std::string clock = "2026-03-10T12:00:00Z";

  // Each returns in the town, once the title has gone.
  void start(const PreparedSave& save = PreparedSave());
  // On whatever the data directory holds; a new game if it is empty.
  void launch();
  void restart();

  void quit();
  // Ends the game as a power cut would.
  void kill();

  // A path is any tail of a node's full path, and names the topmost drawn match.
  void tap(const std::string& path);
  void tap(std::initializer_list<const char*> paths);
  void type(const std::string& text);
  void escape();
  void wait(double seconds);
  // Plays on in steps until the condition holds; throws if it has not after `limit` seconds.
  void wait_until(const std::function<bool()>& condition, double limit, double step = 0.5);
  // Lets the requests that are under way finish.
  void sync();
  // Any command of the protocol, answered in JSON.
  std::string command(const std::string& line);

  std::string text(const std::string& path);
  // Everything that can be read, a label a line, the dimmed screen behind a window included.
  std::string screen_text();
  // Whether a label with this text in it is drawn: a toast, a message, a row.
  bool says(const std::string& part);
  // Whether a label at or below this path is drawn.
  bool shows(const std::string& path);
  // The topmost drawn label at this path; throws if there is none.
  DrawnText drawn(const std::string& path);
  // Every drawn label whose text has this in it, from back to front.
  std::vector<DrawnText> drawn_saying(const std::string& part);
  std::vector<ScreenButton> buttons();
  bool can_tap(const std::string& path);

  // Expects a clean audit. With ORVANE_SHOTS set to a folder, it also leaves <name>.png there.
  void expect_clean(const std::string& name);

  // The file as it is now. Ask before quitting to see what an operation has saved by itself.
  SavedFile saved() const { return SavedFile(data_dir()); }
  const std::filesystem::path& data_dir() const { return folder_.path(); }

 private:
  TempDir folder_;
  std::unique_ptr<ChildProcess> game_;
};
