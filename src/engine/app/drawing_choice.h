// Which way the real window draws, and when that changes: on the processor onto the window's own surface, or through
// SDL's renderer where a graphics card does the work. Nothing here touches the display, so that any machine and any
// run of frames can be handed to it.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

inline namespace engine {

enum class Drawing { kSurface, kRenderer };

// A graphics device as the kernel lists it.
struct GraphicsDevice {
  std::string name;    // its entry: "card0", "renderD128"
  std::string driver;  // its driver's: "amdgpu", "i915", "simpledrm"
};

// The kernel's graphics devices, from its listing of them; none where there is no listing.
std::vector<GraphicsDevice> graphics_devices(const std::filesystem::path& listing = "/sys/class/drm");

// Whether a graphics card may be here: a device that renders, other than the kernel's stand-ins for one. Only a card
// that the kernel shows is worth asking the GL driver about, which costs a launch time and memory.
bool may_have_graphics_card(const std::vector<GraphicsDevice>& devices);

// Whether the GL driver that names itself so draws on a card rather than on the processor.
bool draws_on_card(std::string_view gl_renderer);

struct DrawingMachine {
  const char* render_driver = nullptr;  // SDL_RENDER_DRIVER, as the player set it
  std::vector<GraphicsDevice> devices;
  // The GL driver's name for itself, asked only where the devices show a card; empty where there is no GL.
  std::function<std::string()> gl_renderer;
};

// A player who names a renderer gets it. Otherwise the processor composes onto the surface and shows only what changed,
// which costs less than a GL driver that itself works on the processor drawing the whole frame; a card does it for
// almost nothing.
Drawing choose_drawing(const DrawingMachine& machine);

// Tells when one processor core cannot keep up with drawing onto the surface: when the frames that really drew took
// most of their length, one after the other, for a second. A frame with nothing to draw breaks the run. The frame after
// a resize or a lost picture, and the first one, are drawn whole with pictures made again: they tell nothing of the
// frames to come, and count for nothing.
class SlowDrawingWatch {
 public:
  using Duration = std::chrono::steady_clock::duration;

  // The next frame that draws tells nothing.
  void skip_next() { skip_next_ = true; }
  // A frame that had nothing to draw.
  void idle() {
    slow_frames_ = 0;
    slow_for_ = {};
  }
  // A frame that drew for `took`, of frames `frame_length` long. Says whether the drawing is too slow for its core.
  bool drew(Duration took, Duration frame_length);

 private:
  bool skip_next_ = true;
  int slow_frames_ = 0;  // in this run of slow frames
  Duration slow_for_{};  // the time that they took up
};

}  // namespace engine
