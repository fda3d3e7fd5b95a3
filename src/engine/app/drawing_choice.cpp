#include "engine/app/drawing_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>
#include <utility>

inline namespace engine {
namespace {

namespace fs = std::filesystem;

std::string lowercase(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

}  // namespace

std::vector<GraphicsDevice> graphics_devices(const fs::path& listing) {
  std::vector<GraphicsDevice> devices;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(listing, error)) {
    const std::string name = entry.path().filename().string();
    // The others are a card's connectors ("card0-HDMI-A-1") and the listing's own files.
    if (!name.starts_with("card") && !name.starts_with("renderD")) continue;
    if (name.find('-') != std::string::npos) continue;
    const fs::path driver = fs::read_symlink(entry.path() / "device" / "driver", error);
    devices.push_back({name, error ? "" : driver.filename().string()});
  }
  std::ranges::sort(devices, {}, &GraphicsDevice::name);
  return devices;
}

bool may_have_graphics_card(const std::vector<GraphicsDevice>& devices) {
  // They render into memory on the processor, for tests and remote desktops.
  static constexpr std::array<std::string_view, 2> kStandIns = {"vgem", "vkms"};
  return std::ranges::any_of(devices, [](const GraphicsDevice& device) {
    // NVIDIA's own driver may list no render device.
    const bool renders = device.name.starts_with("renderD") || device.driver.starts_with("nvidia");
    return renders && std::ranges::find(kStandIns, device.driver) == kStandIns.end();
  });
}

bool draws_on_card(std::string_view gl_renderer) {
  // Names such as "llvmpipe (LLVM 15.0.7, 256 bits)" and "zink (llvmpipe ...)"; a card's may name the compiler
  // that its driver uses ("AMD Radeon RX 6600 (navi23, LLVM 15.0.7, DRM 3.49)"), which says nothing.
  static constexpr std::array<std::string_view, 5> kOnTheProcessor = {"llvmpipe", "softpipe", "swrast",
                                                                      "software rasterizer", "swiftshader"};
  const std::string name = lowercase(gl_renderer);
  return !name.empty() && std::ranges::none_of(kOnTheProcessor, [&](std::string_view processor) {
    return name.find(processor) != std::string::npos;
  });
}

Drawing choose_drawing(const DrawingMachine& machine) {
  if (machine.render_driver && *machine.render_driver) return Drawing::kRenderer;
  if (!may_have_graphics_card(machine.devices)) return Drawing::kSurface;
  return machine.gl_renderer && draws_on_card(machine.gl_renderer()) ? Drawing::kRenderer : Drawing::kSurface;
}

bool SlowDrawingWatch::drew(Duration took, Duration frame_length) {
  if (std::exchange(skip_next_, false)) return false;
  // Most of a frame: six tenths of it. A frame that took longer than its length took up that much time.
  if (took * 10 <= frame_length * 6) {
    slow_frames_ = 0;
    slow_for_ = {};
    return false;
  }
  slow_for_ += std::max(took, frame_length);
  // A second to the nearest frame; a stall or two, such as one that makes many pictures, is not a run.
  constexpr int kLeastFrames = 5;
  return ++slow_frames_ >= kLeastFrames && slow_for_ + frame_length / 2 >= std::chrono::seconds(1);
}

}  // namespace engine
