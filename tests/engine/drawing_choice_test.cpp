#include "engine/app/drawing_choice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using Duration = SlowDrawingWatch::Duration;

constexpr Duration kFrame = 1'000'000us / 30;
constexpr Duration kSlow = kFrame * 8 / 10, kQuick = kFrame / 4;

// One frame of a run: a resize before it, then it draws for `took`, or has nothing to draw.
struct Frame {
  bool resized = false;
  bool idle = false;
  Duration took = kSlow;
};

// Says after how many frames the watch gave up on the surface, or 0 if it never did.
int frames_until_too_slow(const std::vector<Frame>& frames) {
  SlowDrawingWatch watch;
  for (size_t index = 0; index < frames.size(); ++index) {
    const Frame& frame = frames[index];
    if (frame.resized) watch.skip_next();
    if (frame.idle) {
      watch.idle();
    } else if (watch.drew(frame.took, kFrame)) {
      return static_cast<int>(index) + 1;
    }
  }
  return 0;
}

std::vector<Frame> repeated(int times, std::vector<Frame> pattern) {
  std::vector<Frame> frames;
  for (int round = 0; round < times; ++round) frames.insert(frames.end(), pattern.begin(), pattern.end());
  return frames;
}

TEST(SlowDrawingWatch, ResizesAndIdleFramesNeverMakeItSwitch) {
  const Frame resized_slow{.resized = true}, idle{.idle = true}, slow{}, quick{.took = kQuick};
  // An edge dragged for two seconds at the normal size: each frame after a resize draws whole and slowly, and those
  // between draw little.
  EXPECT_EQ(frames_until_too_slow(repeated(60, {resized_slow})), 0);
  EXPECT_EQ(frames_until_too_slow(repeated(60, {resized_slow, quick})), 0);
  EXPECT_EQ(frames_until_too_slow(repeated(60, {resized_slow, idle, idle})), 0);
  // Slow frames now and then, in a screen that is mostly still or quick to draw.
  EXPECT_EQ(frames_until_too_slow(repeated(30, {slow, slow, slow, slow, slow, idle})), 0);
  EXPECT_EQ(frames_until_too_slow(repeated(30, {slow, slow, slow, slow, slow, quick})), 0);
  // A stall or two, and the first frame, which makes every picture.
  EXPECT_EQ(frames_until_too_slow({{.took = 3s}, quick, {.took = 2s}, {.took = 2s}, quick}), 0);
  EXPECT_EQ(frames_until_too_slow(repeated(100, {quick})), 0);
}

TEST(SlowDrawingWatch, AWindowTooLargeForItsCoreSwitchesAfterASecond) {
  // The first frame counts for nothing; then thirty slow ones are a second.
  EXPECT_EQ(frames_until_too_slow(repeated(100, {{}})), 31);
  // Frames slower than their length take up more of the second.
  EXPECT_EQ(frames_until_too_slow(repeated(100, {{.took = 250ms}})), 6);
  // A resize in the middle neither counts nor begins the second again.
  std::vector<Frame> frames = repeated(100, {{}});
  frames[10].resized = true;
  EXPECT_EQ(frames_until_too_slow(frames), 32);
  // Nor does an idle frame at the start, before the run.
  frames = repeated(100, {{}});
  frames.insert(frames.begin() + 1, Frame{.idle = true});
  EXPECT_EQ(frames_until_too_slow(frames), 32);
}

TEST(DrawingChoice, AGraphicsCardDrawsWhereThereIsOneAndTheProcessorElsewhere) {
  struct Machine {
    const char* render_driver;
    std::vector<GraphicsDevice> devices;
    const char* gl_renderer;  // nullptr: there is no GL
    Drawing expected;
    bool asks_gl;
  };
  const GraphicsDevice amd_card{"card0", "amdgpu"}, amd_renderer{"renderD128", "amdgpu"};
  const Machine machines[] = {
      // A container or a virtual machine with a plain frame buffer: nothing to ask GL about.
      {nullptr, {}, "llvmpipe (LLVM 15.0.7, 256 bits)", Drawing::kSurface, false},
      {nullptr, {{"card0", "simpledrm"}}, "llvmpipe (LLVM 15.0.7, 256 bits)", Drawing::kSurface, false},
      {nullptr, {{"card0", "bochs-drm"}}, nullptr, Drawing::kSurface, false},
      {nullptr,
       {{"card0", "vkms"}, {"renderD128", "vgem"}},
       "llvmpipe (LLVM 15.0.7, 256 bits)",
       Drawing::kSurface,
       false},
      // Cards, and the names their drivers give.
      {nullptr,
       {amd_card, amd_renderer},
       "AMD Radeon RX 6600 (navi23, LLVM 15.0.7, DRM 3.49, 6.1.0-18-amd64)",
       Drawing::kRenderer,
       true},
      {nullptr,
       {{"card0", "i915"}, {"renderD128", "i915"}},
       "Mesa Intel(R) UHD Graphics 620 (KBL GT2)",
       Drawing::kRenderer,
       true},
      {nullptr, {{"card0", "nvidia"}}, "NVIDIA GeForce RTX 3060/PCIe/SSE2", Drawing::kRenderer, true},
      {nullptr,
       {{"card0", "virtio_gpu"}, {"renderD128", "virtio_gpu"}},
       "virgl (AMD Radeon RX 6600)",
       Drawing::kRenderer,
       true},
      // A card that GL does not draw on here: a virtual display, a driver missing, or software asked for.
      {nullptr, {amd_card, amd_renderer}, "llvmpipe (LLVM 15.0.7, 256 bits)", Drawing::kSurface, true},
      {nullptr, {amd_card, amd_renderer}, "softpipe", Drawing::kSurface, true},
      {nullptr, {amd_card, amd_renderer}, "Software Rasterizer", Drawing::kSurface, true},
      {nullptr, {amd_card, amd_renderer}, "Mesa X11 swrast", Drawing::kSurface, true},
      {nullptr, {amd_card, amd_renderer}, "Google SwiftShader", Drawing::kSurface, true},
      {nullptr, {amd_card, amd_renderer}, "zink (llvmpipe (LLVM 15.0.7, 256 bits))", Drawing::kSurface, true},
      {nullptr,
       {{"card0", "virtio_gpu"}, {"renderD128", "virtio_gpu"}},
       "llvmpipe (LLVM 15.0.7, 256 bits)",
       Drawing::kSurface,
       true},
      {nullptr, {amd_card, amd_renderer}, nullptr, Drawing::kSurface, true},
      // A player who names a renderer gets it.
      {"software", {}, nullptr, Drawing::kRenderer, false},
      {"opengl", {amd_card, amd_renderer}, "llvmpipe (LLVM 15.0.7, 256 bits)", Drawing::kRenderer, false},
  };
  for (const Machine& machine : machines) {
    bool asked = false;
    const Drawing drawing = choose_drawing({machine.render_driver, machine.devices, [&] {
                                              asked = true;
                                              return std::string(machine.gl_renderer ? machine.gl_renderer : "");
                                            }});
    const std::string what = std::string(machine.gl_renderer ? machine.gl_renderer : "no GL") + " on " +
                             (machine.devices.empty() ? "no device" : machine.devices[0].driver);
    EXPECT_EQ(drawing, machine.expected) << what;
    EXPECT_EQ(asked, machine.asks_gl) << what;
  }
}

TEST(DrawingChoice, ReadsTheKernelsListingOfDevices) {
  // As the kernel lays it out: each entry's device links to its driver, and a card's connectors are entries too.
  const TempDir listing;
  const auto add = [&](const std::string& entry, const char* driver) {
    std::filesystem::create_directories(listing.path() / entry / "device");
    if (driver) {
      std::filesystem::create_directories(listing.path() / "drivers" / driver);
      std::filesystem::create_directory_symlink(listing.path() / "drivers" / driver,
                                                listing.path() / entry / "device" / "driver");
    }
  };
  add("card1", "amdgpu");
  add("card1-DP-1", nullptr);
  add("renderD128", "amdgpu");
  add("card0", nullptr);
  std::ofstream(listing.path() / "version") << "drm 1.1.0 20060810\n";

  const std::vector<GraphicsDevice> devices = graphics_devices(listing.path());
  ASSERT_EQ(devices.size(), 3u);
  EXPECT_EQ(devices[0].name, "card0");
  EXPECT_EQ(devices[0].driver, "");
  EXPECT_EQ(devices[1].name, "card1");
  EXPECT_EQ(devices[1].driver, "amdgpu");
  EXPECT_EQ(devices[2].name, "renderD128");
  EXPECT_TRUE(may_have_graphics_card(devices));
  EXPECT_TRUE(graphics_devices(listing.path() / "missing").empty());
}

}  // namespace
