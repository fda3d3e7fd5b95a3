#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/base/clock.h"
#include "engine/platform/data_dir.h"
#include "engine/platform/paths.h"
#include "support/child_process.h"
#include "support/prepared_save.h"
#include "support/temp_dir.h"
#include "support/virtual_display.h"

namespace {

using namespace std::chrono_literals;

const std::string kGame = program_dir() / "orvane";

void click(int x, int y) {
  ChildProcess({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"}).finish();
  std::this_thread::sleep_for(400ms);
}

TEST(RealWindow, TakesClicksAndClosesCleanly) {
  const TempDir data;
  // The real clock runs here, so today's coins are taken and no time has passed: nothing opens unasked.
  const UtcTime now = utc_now();
  PreparedSave().set("VCASTS", to_calendar(now).day).last_seen(now).write(data.path());
  // Just high enough for the window to open at the design's size, 52 pixels from the top.
  const VirtualDisplay display(640, 1240);
  setenv("SDL_AUDIODRIVER", "dummy", true);
  // Under the sanitizers: the desktop's own libraries keep a little memory to the end, and the game's own leaks are
  // found by every other test, which plays the same code without a display.
  const char* sanitizing = std::getenv("ASAN_OPTIONS");
  setenv("ASAN_OPTIONS", (std::string(sanitizing ? sanitizing : "") + ":detect_leaks=0").c_str(), true);
  ChildProcess game({kGame, "--data-dir", data.path()});

  // The title swallows clicks, and one that lands as it goes would open a building of the town, so let it go first.
  ChildProcess({"xdotool", "search", "--sync", "--name", "Orvane"}).finish();
  std::this_thread::sleep_for(4s);

  // Settings, then a frame rate of 20. The rows' heights are not this test's business, so it clicks down the column
  // of buttons.
  constexpr int kWindowMiddle = 620;
  for (int tries = 0; tries < 40 && SavedFile(data.path()).number("PL_FPS") != 20; ++tries) {
    click(570, 1130);
    for (int y = kWindowMiddle - 200; y <= kWindowMiddle + 50; y += 25) click(345, y);
  }
  EXPECT_EQ(SavedFile(data.path()).number("PL_FPS"), 20);

  game.signal(SIGTERM);
  EXPECT_EQ(game.finish(), 0);
  EXPECT_GT(SavedFile(data.path()).number("PL_TIME"), 0);
}

TEST(RealWindow, ABadStartSaysWhyInOneLine) {
  const TempDir free, taken;
  const DataDirLock other_copy(taken.path());
  const std::pair<std::string, const char*> cases[] = {{"--colour", "--colour"},
                                                       {"--data-dir /dev/null/saves", "/dev/null/saves"},
                                                       {"--data-dir " + taken.path().string(), taken.path().c_str()},
                                                       {"--data-dir " + free.path().string(), "display"}};
  for (const auto& [arguments, complaint] : cases) {
    ChildProcess game({"sh", "-c",
                       "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=" + free.path().string() +
                           " '" + kGame + "' " + arguments + " 2>&1"});
    EXPECT_THAT(game.read_line().value_or(""), testing::HasSubstr(complaint));
    EXPECT_EQ(game.read_line(), std::nullopt);
    EXPECT_EQ(game.finish(), 1);
  }
}

}  // namespace
