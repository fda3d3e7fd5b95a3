// The compositor keeps the pixels of a smooth copy that comes again the same, and copies them plainly wherever it
// lands: what it shows must be, to the pixel, what compositing the copy afresh gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/canvas_backend.h"
#include "engine/gfx/picture_store.h"

namespace {

using redraw::Box;

constexpr int kSize = 200;

// Of many colours and alphas, reaching its top and left edges, with a border at the others that is wholly transparent
// or all but transparent; or wholly opaque. Framed, it lies within a wholly transparent frame as wide as `framed`.
Image patch(int width, int height, bool opaque, uint8_t border_alpha = 0, int framed = 0) {
  Image image = filled_image(width + 2 * framed, height + 2 * framed, {0, 0, 0, 0});
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool inside = opaque || (x < width - 5 && y < height - 4);
      image.pixels[(y + framed) * image.width + x + framed] =
          inside ? Color{static_cast<uint8_t>(x * 37 + y * 11), static_cast<uint8_t>(y * 23 + 40),
                         static_cast<uint8_t>(x * y * 7), static_cast<uint8_t>(opaque ? 255 : 60 + x * 5)}
                 : Color{0, 0, 0, border_alpha};
    }
  }
  return image;
}

// Of two parts, apart by a gap wider than a copy is composited over, wholly or all but transparent.
Image two_parts(uint8_t gap_alpha) {
  Image image = patch(37, 29, false);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 8; x < 28; ++x) image.pixels[y * image.width + x] = {0, 0, 0, gap_alpha};
  }
  return image;
}

struct Case {
  std::string what;
  bool opaque = false;
  Box from;                   // of a picture 37 x 29, or 30 x 24 if opaque
  int width = 0, height = 0;  // as drawn
  double degrees = 0;
  bool mirrored = false;
  Color tint;
  Blend blend = Blend::kBlend;
  uint8_t glow = 0;  // the alpha of the same copy added over it
};

class Drawing {
 public:
  explicit Drawing(bool keeps, const Image& see_through = patch(37, 29, false))
      : backend_(memory_backend(kSize, kSize)) {
    backend_->keeps_smooth_copies = keeps;
    Image ground = filled_image(kSize, kSize, {});
    for (size_t at = 0; at < ground.pixels.size(); ++at) {
      ground.pixels[at] = {static_cast<uint8_t>(at * 13), static_cast<uint8_t>(at / kSize * 3),
                           static_cast<uint8_t>(at * 7 / 3), 255};
    }
    ground_ = backend_->upload(pack(std::move(ground)));
    see_through_ = backend_->upload(pack(Image(see_through)));
    opaque_ = backend_->upload(pack(patch(30, 24, true)));
  }

  // One frame: the copy with its corner at `at`, in each of the areas, as a partial redraw draws them.
  Image frame(const Case& each, int x, int y, const std::vector<Box>& areas) {
    backend_->begin_frame();
    // Outside the areas, only what is the same in every frame.
    backend_->clear({0, 0, kSize, kSize}, {});
    const Command copy{.picture = each.opaque ? opaque_.get() : see_through_.get(),
                       .serial = each.opaque ? 3u : 2u,
                       .from = each.from,
                       .to = {x, y, each.width, each.height},
                       .part = each.from,
                       .degrees = each.degrees,
                       .mirrored = each.mirrored,
                       .smooth = true,
                       .glows = each.glow > 0,
                       .blend = each.blend,
                       .tint = each.tint};
    for (const Box& area : areas) {
      const Box whole{0, 0, kSize, kSize};
      backend_->perform(
          {.picture = ground_.get(), .serial = 1, .from = whole, .to = whole, .clip = area, .part = whole}, 0, 0);
      Command within = copy;
      within.clip = area;
      backend_->perform(within, 0, 0);
      if (each.glow == 0) continue;
      within.glows = false;
      within.blend = Blend::kAdd;
      within.tint = {255, 255, 255, each.glow};
      backend_->perform(within, 0, 0);
    }
    return backend_->read_pixels(false);
  }

  // A frame without the copy.
  void frame_without() {
    backend_->begin_frame();
    const Box whole{0, 0, kSize, kSize};
    backend_->perform({.picture = ground_.get(), .serial = 1, .from = whole, .to = whole, .clip = whole, .part = whole},
                      0, 0);
  }

 private:
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<BackendPicture> ground_, see_through_, opaque_;
};

const Box kWhole{0, 0, 37, 29}, kOpaque{0, 0, 30, 24};
const Case kCases[] = {
    {"shrunk", false, kWhole, 23, 17},
    {"grown", false, kWhole, 61, 50},
    {"shrunk, seen through", false, kWhole, 25, 20, 0, false, {255, 255, 255, 150}},
    {"grown, tinted", false, kWhole, 48, 38, 0, false, {200, 120, 90, 255}},
    {"grown, mirrored", false, kWhole, 55, 43, 0, true},
    {"a part of it, grown", false, {5, 3, 20, 15}, 33, 26},
    {"a part of it, mirrored", false, {5, 3, 20, 15}, 31, 27, 0, true, {90, 200, 255, 210}},
    {"turned a little", false, kWhole, 37, 29, -5},
    {"turned and grown", false, kWhole, 71, 55, 23.5},
    {"turned, mirrored, seen through", false, kWhole, 44, 33, 137, true, {255, 255, 255, 180}},
    {"turned, glowing", false, kWhole, 50, 40, 61, false, {}, Blend::kBlend, 120},
    {"turned, tinted, glowing", false, kWhole, 50, 40, -30, false, {255, 255, 255, 200}, Blend::kBlend, 90},
    {"grown, glowing", false, kWhole, 52, 41, 0, false, {}, Blend::kBlend, 255},
    {"opaque, grown, replacing", true, kOpaque, 47, 39, 0, false, {}, Blend::kReplace},
    {"opaque, shrunk, seen through", true, kOpaque, 21, 17, 0, false, {255, 255, 255, 99}},
    {"opaque, turned", true, kOpaque, 40, 32, 40, false, {255, 255, 255, 230}},
};

TEST(Compositor, ASmoothCopyKeptFromTheLastFrameIsTheCopyMadeAfresh) {
  // The last frame is drawn in two areas, as a partial redraw may be, cutting the copy.
  const std::vector<Box> everywhere{{0, 0, kSize, kSize}}, in_two{{0, 0, kSize, 71}, {0, 71, 120, 80}};
  for (const Case& each : kCases) {
    for (const std::vector<Box>& last : {everywhere, in_two}) {
      Drawing kept(true);
      kept.frame(each, 13, 20, everywhere);
      kept.frame(each, 40, 31, everywhere);
      kept.frame(each, 44, 31, in_two);
      const Image shown = kept.frame(each, 27, 45, last);
      const Image afresh = Drawing(false).frame(each, 27, 45, last);
      EXPECT_TRUE(shown == afresh) << each.what << (last.size() > 1 ? ", in two areas" : "");
    }
  }
}

TEST(Compositor, ATurnedCopyThatComesBackLaterIsTheCopyMadeAfresh) {
  // As a swing comes round: each angle in its frame, then frames without any, then the same angles again elsewhere.
  const std::vector<Box> everywhere{{0, 0, kSize, kSize}}, in_two{{0, 0, kSize, 71}, {0, 71, 120, 80}};
  for (const Case& each : kCases) {
    if (each.degrees == 0) continue;
    Drawing kept(true);
    for (int round = 0; round < 3; ++round) {
      for (const double turn : {0.0, 12.5, 31.0}) {
        Case turned = each;
        turned.degrees += turn;
        const Image shown = kept.frame(turned, 20 + round * 9, 30 + round * 5, round == 2 ? in_two : everywhere);
        const Image afresh =
            Drawing(false).frame(turned, 20 + round * 9, 30 + round * 5, round == 2 ? in_two : everywhere);
        EXPECT_TRUE(shown == afresh) << each.what << ", turned " << turn << " more, round " << round;
      }
      for (int frame = 0; frame < 20; ++frame) kept.frame_without();
    }
  }
}

// Only where a copy can take in the picture's visible pixels is it composited: elsewhere its pixels are wholly
// transparent. A border that is all but transparent is all composited, and changes what lies beneath by a level at
// most; a turned copy of a picture in a transparent frame is that of the picture, give or take a level.
TEST(Compositor, ACopyLandsAsIfAllOfThePictureWereComposited) {
  const auto worst = [](const Image& a, const Image& b) {
    int most = 0;
    for (size_t at = 0; at < a.pixels.size(); ++at) {
      const Color p = a.pixels[at], q = b.pixels[at];
      most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
    return most;
  };
  const std::vector<Box> everywhere{{0, 0, kSize, kSize}};
  for (const Case& each : kCases) {
    if (each.opaque) continue;
    const Image shown = Drawing(false).frame(each, 27, 45, everywhere);
    EXPECT_LE(worst(shown, Drawing(false, patch(37, 29, false, 1)).frame(each, 27, 45, everywhere)), 1) << each.what;
    if (each.degrees == 0 || each.width != each.from.w || each.height != each.from.h) continue;
    Case framed = each;
    framed.from = {0, 0, each.from.w + 4, each.from.h + 4};
    framed.width += 4, framed.height += 4;
    EXPECT_LE(worst(shown, Drawing(false, patch(37, 29, false, 0, 2)).frame(framed, 25, 43, everywhere)), 1)
        << each.what << ", framed";
  }
}

}  // namespace

// A scaled copy of a picture in parts is composited about the parts alone, yet lands as if all of it were.
TEST(Compositor, APictureInPartsLandsAsIfAllOfItWereComposited) {
  const std::vector<Box> everywhere{{0, 0, kSize, kSize}};
  for (const Case& each : kCases) {
    if (each.opaque || each.degrees != 0) continue;
    const Image shown = Drawing(false, two_parts(0)).frame(each, 27, 45, everywhere);
    const Image whole = Drawing(false, two_parts(1)).frame(each, 27, 45, everywhere);
    int most = 0;
    for (size_t at = 0; at < shown.pixels.size(); ++at) {
      const Color p = shown.pixels[at], q = whole.pixels[at];
      most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
    EXPECT_LE(most, 1) << each.what;
  }
}
