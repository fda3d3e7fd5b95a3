// The real game with no window and a virtual clock, played as a finger plays it. One process holds one game.
// Every operation throws std::runtime_error when it cannot be done, or when the game raised an exception meanwhile.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "engine/platform/data_dir.h"
#include "engine/ui/input.h"
#include "engine/ui/inspection.h"

inline namespace engine {
class Canvas;
}

inline constexpr const char* kDefaultClock = "2026-03-10T12:00:00Z";

struct DriverOptions {
  std::filesystem::path data_dir;
  uint64_t seed = 1;
  UtcTime clock = *parse_utc(kDefaultClock);
  int width = 640, height = 1136;  // of a screenshot
};

class Driver {
 public:
  // Returns once the start-up has run; the title is still up.
  explicit Driver(const DriverOptions& options);
  ~Driver();

  void frame();
  void wait(double seconds);
  // Until the title has gone.
  void wait_for_title();
  // Waits in real time until no request is under way, then runs a frame.
  void sync();

  // A path may be any tail of a full path, and names the topmost drawn match.
  std::string text(std::string_view path) const;
  bool can_tap(std::string_view path) const;
  void tap(std::string_view path);
  void tap(NodeRef button);
  // A press and release at a point of the screen, whatever lies there.
  void touch(Vec2 point);
  void type(std::string_view text);
  void escape();
  void set_minimised(bool minimised);

  void draw();
  void shot(const std::filesystem::path& file);

  // As closing the window does. The game may also have quit by itself.
  void quit();
  bool has_quit() const { return has_quit_; }

 private:
  void check_errors() const;

  DataDirLock lock_;
  int width_, height_;
  std::unique_ptr<Canvas> canvas_;
  bool has_quit_ = false;
};
