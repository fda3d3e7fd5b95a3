// Drawing on the processor with pixman, onto a window's own surface or into memory. Pictures are kept premultiplied,
// each copy is one composite through the transform that places it, and a tinted or mirrored copy of a picture is
// kept beside it, so that every copy takes one of pixman's quick paths.
#include <SDL2/SDL.h>
#include <pixman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/gfx/canvas_backend.h"

inline namespace engine {
namespace {

using redraw::Box;

using ImagePointer = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

ImagePointer owned(pixman_image_t* image) { return {image, pixman_image_unref}; }

// A colour as pixman takes it: premultiplied, 16 bits a channel.
pixman_color_t premultiplied(Color color) {
  const auto channel = [&](uint8_t value) { return static_cast<uint16_t>((value * color.a + 127) / 255 * 257); };
  return {channel(color.r), channel(color.g), channel(color.b), static_cast<uint16_t>(color.a * 257)};
}

// A packed pixel, 0xAARRGGBB, premultiplied. The packed pixels are words in memory; `Color` only gives their size.
uint32_t premultiplied_word(Color packed) {
  uint32_t argb;
  std::memcpy(&argb, &packed, sizeof argb);
  const uint32_t a = argb >> 24;
  // Each channel times alpha over 255, rounded, without a division.
  const auto channel = [&](int shift) {
    const uint32_t product = (argb >> shift & 0xff) * a + 128;
    return ((product + (product >> 8)) >> 8) << shift;
  };
  return a << 24 | channel(16) | channel(8) | channel(0);
}

// A picture's pixels as pixman holds them, with the copies of it that tints and mirroring ask for.
class CompositedPicture final : public BackendPicture {
 public:
  CompositedPicture(int width, int height, bool opaque)
      : width(width),
        height(height),
        format_(opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8),
        pixels_(static_cast<size_t>(width) * height) {}
  // Over a made picture's pixels, which the caller then premultiplies where they are.
  CompositedPicture(Image&& image, bool opaque)
      : width(image.width),
        height(image.height),
        format_(opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8),
        pixels_(std::move(image.pixels)) {}

  // Pixels that the caller fills, premultiplied.
  uint32_t* pixels() { return reinterpret_cast<uint32_t*>(pixels_.data()); }

  // The picture, mirrored and tinted (the tint's alpha aside) as asked; made on first use and kept.
  pixman_image_t* image(bool mirrored, Color tint) const {
    const uint32_t key = uint32_t{mirrored} << 24 | tint.r << 16 | tint.g << 8 | tint.b;
    const auto found = std::ranges::find(variants_, key, &Variant::key);
    if (found != variants_.end()) {
      found->used = ++uses_;
      return found->image.get();
    }
    // A tint that changes from frame to frame would otherwise keep a copy for each colour it passes through.
    if (variants_.size() >= kMostVariants) variants_.erase(std::ranges::min_element(variants_, {}, &Variant::used));
    Variant variant{key, ++uses_};
    if (key == 0xffffff) {
      variant.image = wrap(const_cast<uint32_t*>(words()));
    } else {
      variant.pixels.resize(pixels_.size());
      for (int y = 0; y < height; ++y) {
        const uint32_t* from = words() + static_cast<size_t>(y) * width;
        uint32_t* to = &variant.pixels[static_cast<size_t>(y) * width];
        for (int x = 0; x < width; ++x) {
          const uint32_t pixel = from[mirrored ? width - 1 - x : x];
          const auto channel = [&](int shift, uint8_t by) {
            return ((pixel >> shift & 0xff) * by + 127) / 255 << shift;
          };
          to[x] = (pixel & 0xff000000) | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
        }
      }
      variant.image = wrap(variant.pixels.data());
    }
    return variants_.emplace_back(std::move(variant)).image.get();
  }

  // Of an image of it, the pixels of `from` alone, without copying them.
  ImagePointer part(pixman_image_t* image, const Box& from) const {
    uint32_t* bits = pixman_image_get_data(image);
    return owned(pixman_image_create_bits(format_, from.w, from.h, bits + static_cast<size_t>(from.y) * width + from.x,
                                          width * 4));
  }

  const int width, height;
  // The visible part of each band of a few rows, which a turned copy composites about.
  std::vector<Box> bands;
  // The visible columns of each band, in runs apart where a gap is wide enough to be worth leaving out, which a
  // straight scaled copy composites about: a ring, or a picture of several parts, about its parts alone.
  std::vector<Box> runs;

 private:
  static constexpr size_t kMostVariants = 4;

  struct Variant {
    uint32_t key = 0;  // mirrored, and the tint's colour
    uint64_t used = 0;
    std::vector<uint32_t> pixels;
    ImagePointer image{nullptr, pixman_image_unref};
  };

  ImagePointer wrap(uint32_t* bits) const {
    return owned(pixman_image_create_bits(format_, width, height, bits, width * 4));
  }

  const uint32_t* words() const { return reinterpret_cast<const uint32_t*>(pixels_.data()); }

  pixman_format_code_t format_;
  std::vector<Color> pixels_;  // packed words
  mutable std::vector<Variant> variants_;
  mutable uint64_t uses_ = 0;
};

const CompositedPicture& composited(const BackendPicture* picture) {
  return *static_cast<const CompositedPicture*>(picture);
}

pixman_format_code_t pixman_format(uint32_t sdl_format) {
  switch (sdl_format) {
    case SDL_PIXELFORMAT_RGB888:
    case SDL_PIXELFORMAT_ARGB8888: return PIXMAN_x8r8g8b8;
    case SDL_PIXELFORMAT_BGR888:
    case SDL_PIXELFORMAT_ABGR8888: return PIXMAN_x8b8g8r8;
    default: throw std::runtime_error("the window's surface has pixels of a kind that is not drawn on");
  }
}

// A point through a transform, worked out as pixman does it, so that it lands on the very same place, without a call.
std::pair<double, double> landed_point(const pixman_f_transform& transform, double x, double y) {
  const auto row = [&](int j) { return transform.m[j][0] * x + transform.m[j][1] * y + transform.m[j][2]; };
  const double w = row(2);
  return {row(0) / w, row(1) / w};
}

// Where transformed boxes land: row by row, from the leftmost pixel whose centre they hold to the rightmost, and a
// pixel more on either side, within `bounds`. A copy composited over these alone gives the pixels that it would over
// all of `bounds`, when the boxes hold every pixel of the picture that the filter takes in, with room to spare, and the
// rest are wholly transparent.
pixman_region32_t landing_rows(const pixman_f_transform& to_screen, const std::vector<Box>& boxes, Box bounds,
                               std::vector<std::pair<double, double>>& reach, std::vector<pixman_box32_t>& rows) {
  // Only the rows that the boxes' hull reaches, as it lands, are looked at: `bounds` may be much taller.
  if (!boxes.empty()) {
    int left = boxes.front().x, top = boxes.front().y, right = boxes.front().right(), bottom = boxes.front().bottom();
    for (const Box& box : boxes) {
      left = std::min(left, box.x), top = std::min(top, box.y);
      right = std::max(right, box.right()), bottom = std::max(bottom, box.bottom());
    }
    double highest = 1e9, lowest = -1e9;
    for (const auto& [x, y] : {std::pair{left, top}, {right, top}, {right, bottom}, {left, bottom}}) {
      const double landed_y = landed_point(to_screen, x, y).second;
      highest = std::min(highest, landed_y), lowest = std::max(lowest, landed_y);
    }
    const int first_row = std::max(bounds.y, static_cast<int>(std::floor(highest)) - 1);
    const int end_row = std::min(bounds.bottom(), static_cast<int>(std::ceil(lowest)) + 1);
    bounds = {bounds.x, first_row, bounds.w, end_row - first_row};
  }
  reach.assign(static_cast<size_t>(std::max(bounds.h, 0)), {1e9, -1e9});
  for (const Box& box : boxes) {
    std::array<std::pair<double, double>, 4> corners;
    const std::pair<int, int> box_corners[] = {
        {box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}};
    for (size_t index = 0; index < corners.size(); ++index)
      corners[index] = landed_point(to_screen, box_corners[index].first, box_corners[index].second);
    // Along each edge, where it crosses the centres of rows, or all but crosses them. Level edges join others that do.
    for (size_t index = 0; index < corners.size(); ++index) {
      const auto [x0, y0] = corners[index];
      const auto [x1, y1] = corners[(index + 1) % corners.size()];
      if (std::abs(y1 - y0) < 1e-9) continue;
      const double across = (x1 - x0) / (y1 - y0);
      const int first_row = std::max(bounds.y, static_cast<int>(std::ceil(std::min(y0, y1) - 0.51)));
      const int end_row = std::min(bounds.bottom(), static_cast<int>(std::floor(std::max(y0, y1) - 0.49)) + 1);
      for (int y = first_row; y < end_row; ++y) {
        const double x = x0 + across * (std::clamp(y + 0.5, std::min(y0, y1), std::max(y0, y1)) - y0);
        auto& [left, right] = reach[static_cast<size_t>(y - bounds.y)];
        left = std::min(left, x), right = std::max(right, x);
      }
    }
  }
  // Rows join into one rectangle as long as that adds fewer pixels than another rectangle costs, which is about as much
  // as compositing this many pixels.
  constexpr int64_t kPixelsARectangleCosts = 64;
  rows.clear();
  for (int y = bounds.y; y < bounds.bottom(); ++y) {
    const auto [left, right] = reach[static_cast<size_t>(y - bounds.y)];
    const int first = std::max(bounds.x, static_cast<int>(std::floor(left - 0.5)));
    const int last = std::min(bounds.right(), static_cast<int>(std::ceil(right - 0.5)) + 1);
    if (left > right || first >= last) continue;
    if (!rows.empty() && rows.back().y2 == y) {
      pixman_box32_t& box = rows.back();
      const auto area = [](int64_t x1, int64_t x2, int64_t height) { return (x2 - x1) * height; };
      const int64_t joined = area(std::min(box.x1, first), std::max(box.x2, last), y + 1 - box.y1);
      if (joined <= area(box.x1, box.x2, y - box.y1) + (last - first) + kPixelsARectangleCosts) {
        box = {std::min(box.x1, first), box.y1, std::max(box.x2, last), y + 1};
        continue;
      }
    }
    rows.push_back({first, y, last, y + 1});
  }
  pixman_region32_t region;
  pixman_region32_init_rects(&region, rows.data(), static_cast<int>(rows.size()));
  return region;
}

// Where boxes land through a transform that only scales and moves them, as `landing_rows` finds it: each in one
// rectangle, since its rows all reach as far.
pixman_region32_t landing_rectangles(const pixman_f_transform& to_screen, const std::vector<Box>& boxes,
                                     const Box& bounds, std::vector<pixman_box32_t>& landed) {
  landed.clear();
  const double scale_x = to_screen.m[0][0], scale_y = to_screen.m[1][1];
  for (const Box& box : boxes) {
    const double left = box.x * scale_x + to_screen.m[0][2], right = box.right() * scale_x + to_screen.m[0][2];
    const double top = box.y * scale_y + to_screen.m[1][2], bottom = box.bottom() * scale_y + to_screen.m[1][2];
    const int first_row = std::max(bounds.y, static_cast<int>(std::ceil(top - 0.51)));
    const int end_row = std::min(bounds.bottom(), static_cast<int>(std::floor(bottom - 0.49)) + 1);
    const int first = std::max(bounds.x, static_cast<int>(std::floor(left - 0.5)));
    const int last = std::min(bounds.right(), static_cast<int>(std::ceil(right - 0.5)) + 1);
    if (first_row < end_row && first < last) landed.push_back({first, first_row, last, end_row});
  }
  pixman_region32_t region;
  pixman_region32_init_rects(&region, landed.data(), static_cast<int>(landed.size()));
  return region;
}

// What makes a smooth copy's pixels, its place aside: the same again gives the same pixels, only moved.
struct CopyKey {
  uint64_t serial = 0;
  Box from;
  int width = 0, height = 0;
  double degrees = 0;
  bool mirrored = false;
  uint8_t r = 0, g = 0, b = 0;

  bool operator==(const CopyKey&) const = default;
};

// The pixels of a smooth copy, composited once onto transparent ones, to be copied plainly wherever the same copy comes
// again. Until it is made, it only marks when the copy was last seen.
struct KeptCopy {
  KeptCopy(const CopyKey& key, uint64_t used_in, const Box& to)
      : key(key), turned(key.degrees != 0), used_in(used_in), first_to(to) {
    pixman_region32_init(&shape);
  }
  KeptCopy(const KeptCopy&) = delete;
  KeptCopy& operator=(const KeptCopy&) = delete;
  ~KeptCopy() { pixman_region32_fini(&shape); }

  // Where it sets pixels with `to` at (x, y), within `within`.
  pixman_region32_t shape_at(int x, int y, const Box& within) const {
    pixman_region32_t region;
    pixman_region32_init(&region);
    pixman_region32_copy(&region, &shape);
    pixman_region32_translate(&region, x, y);
    pixman_region32_intersect_rect(&region, &region, within.x, within.y, std::max(within.w, 0), std::max(within.h, 0));
    return region;
  }

  // Gives up its pixels, and goes on marking when it was seen.
  void let_go() {
    image.reset();
    pixels.reset();
    pixel_count = 0;
    returns = false;
  }

  const CopyKey key;
  // A turned copy is marked a while after it was last drawn, and where there is room kept (`returns`): the game's
  // clock moves in whole frames, so a swing or a fall that plays again turns its picture through the very same angles.
  const bool turned;
  bool returns = false;
  uint64_t used_in;
  uint64_t frames_met = 1;  // in how many frames it came
  // Where it came first in that frame: met there again in the same frame, it is the same copy, cut by another area.
  const uint64_t first_in = used_in;
  const Box first_to;
  Box box;                  // of `image`, counted from the corner of `to`
  pixman_region32_t shape;  // where the copy sets pixels, counted from the corner of `to`
  // Only those within `shape` are ever set or read, so the rest are left as they come.
  std::unique_ptr<uint32_t[]> pixels;
  size_t pixel_count = 0;
  ImagePointer image{nullptr, pixman_image_unref};  // premultiplied; none until made
};

class Compositor : public Backend {
 public:
  // The pixels of kept copies are at most those of a part of the screen, and those of turned ones, which are kept until
  // they have not been drawn for some seconds, of another part. Made while there is room, a turned copy stays unless
  // one met in more frames needs the room: a swing's copies come round in turn, and were the first of them let go to
  // make room for the last, none would be met again; the hero swings far more often than one kind of monster falls.
  static constexpr size_t kScreensPerKeptPixel = 2, kScreensPerReturningPixel = 1;
  static constexpr uint64_t kReturnFrames = 150;

  // Onto the window's surface; with none, into memory of this size.
  Compositor(SDL_Window* window, int width, int height) : window_(window) {
    keeps_smooth_copies = true;
    if (window_) {
      attach_to_window();
    } else {
      memory_.resize(static_cast<size_t>(width) * height);
      frame_ = owned(pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, memory_.data(), width * 4));
      if (!frame_) throw std::runtime_error("cannot draw into memory");
      output_ = {0, 0, width, height};
    }
    target_ = frame_.get();
  }

  Output begin_frame() override {
    ++frames_;
    // A copy not drawn in the last frame is new again when it comes back, unless it is one that returns; a turned one
    // is marked for a while even so.
    std::erase_if(kept_, [&](const std::unique_ptr<KeptCopy>& kept) {
      const uint64_t unseen = frames_ - kept->used_in;
      if (kept->image && !kept->returns && unseen > 1) {
        kept_pixels_ -= kept->pixel_count;
        kept->let_go();
      }
      if (unseen <= (kept->turned ? kReturnFrames : 1)) return false;
      (kept->returns ? returning_pixels_ : kept_pixels_) -= kept->pixel_count;
      return true;
    });
    const bool lost = window_ && attach_to_window();
    target_ = frame_.get();
    return {output_, lost};
  }

  Box size() const override { return output_; }

  // Takes the made pixels, premultiplied where they are, so that no second copy of them is held.
  std::unique_ptr<BackendPicture> upload(Packed&& packed) override {
    const int width = packed.image.width, height = packed.image.height;
    auto picture = std::make_unique<CompositedPicture>(std::move(packed.image), packed.opaque);
    uint32_t* to = picture->pixels();
    const Color* from = reinterpret_cast<const Color*>(to);
    // A turned copy's general path costs so much a pixel that its bands are kept thin, and the many rows that
    // `landing_rows` then looks at cost less than the pixels they leave out.
    constexpr int kBandTall = 5, kLeastGap = 16, kTurnedBandTall = 3;
    // Of the band's columns, those with a visible pixel; and the leftmost and rightmost of the thin band's.
    std::vector<uint8_t> seen(static_cast<size_t>(width));
    int thin_left = width, thin_right = 0;
    for (int y = 0; y < height; ++y) {
      const size_t row = static_cast<size_t>(y) * width;
      for (int x = 0; x < width; ++x) to[row + x] = premultiplied_word(from[row + x]);
      // Apart from the words' own loop, which reads what it writes, this one is done many pixels at a time.
      const uint32_t* words = to + row;
      for (size_t x = 0; x < seen.size(); ++x) seen[x] |= static_cast<uint8_t>(words[x] > 0xffffff);
      int left = 0, right = width;
      while (left < width && words[left] <= 0xffffff) ++left;
      while (right > left && words[right - 1] <= 0xffffff) --right;
      if (left < right) thin_left = std::min(thin_left, left), thin_right = std::max(thin_right, right);
      if (((y + 1) % kTurnedBandTall == 0 || y + 1 == height) && thin_left < thin_right) {
        const int top = y / kTurnedBandTall * kTurnedBandTall;
        picture->bands.push_back({thin_left, top, thin_right - thin_left, y + 1 - top});
        thin_left = width, thin_right = 0;
      }
      if ((y + 1) % kBandTall != 0 && y + 1 < height) continue;
      const int top = y / kBandTall * kBandTall;
      for (int x = 0; x < width; ++x) {
        if (!seen[static_cast<size_t>(x)]) continue;
        // The run goes on over gaps narrower than the least.
        int end = x + 1;
        for (int gap = 0; end + gap < width && gap < kLeastGap;) {
          if (seen[static_cast<size_t>(end + gap)]) {
            end += gap + 1, gap = 0;
          } else {
            ++gap;
          }
        }
        picture->runs.push_back({x, top, end - x, y + 1 - top});
        x = end;
      }
      std::ranges::fill(seen, 0);
    }
    return picture;
  }

  bool aim_at_frame(bool) override {
    target_ = frame_.get();
    return true;
  }

  void clear(const Box& area, Color background) override { fill(area, PIXMAN_OP_SRC, background); }

  void perform(const Command& command, int dx, int dy) override {
    const Box clip = command.clip.moved(dx, dy);
    const Box to = command.to.moved(dx, dy);
    if (!command.picture) {
      return fill(to.intersection(clip), command.blend == Blend::kReplace ? PIXMAN_OP_SRC : PIXMAN_OP_OVER,
                  command.tint);
    }
    const CompositedPicture& picture = composited(command.picture);
    const Color tint = command.tint;
    const pixman_op_t op = command.blend == Blend::kReplace ? PIXMAN_OP_SRC
                           : command.blend == Blend::kAdd   ? PIXMAN_OP_ADD
                                                            : PIXMAN_OP_OVER;
    // A tint's alpha is a solid mask; its colour is a tinted copy of the picture.
    ImagePointer mask{nullptr, pixman_image_unref};
    if (tint.a != 255) {
      const pixman_color_t alpha{0, 0, 0, static_cast<uint16_t>(tint.a * 257)};
      mask = owned(pixman_image_create_solid_fill(&alpha));
    }
    pixman_image_t* const whole = picture.image(command.mirrored, {tint.r, tint.g, tint.b});
    const Box& from = command.from;
    // In a mirrored copy, `from` lies as far from the right as it did from the left.
    const Box source{command.mirrored ? picture.width - from.right() : from.x, from.y, from.w, from.h};

    // Copied as it is: no transform at all, the quickest path.
    if (!command.smooth && command.degrees == 0 && from.w == to.w && from.h == to.h) {
      const Box area = to.intersection(clip).intersection(bounds());
      if (area.empty()) return;
      pixman_image_set_filter(whole, PIXMAN_FILTER_NEAREST, nullptr, 0);
      pixman_image_set_repeat(whole, PIXMAN_REPEAT_NONE);
      pixman_image_set_transform(whole, nullptr);
      pixman_image_composite32(op, whole, mask.get(), target_, source.x + area.x - to.x, source.y + area.y - to.y, 0, 0,
                               area.x, area.y, area.w, area.h);
      return;
    }

    // From the pixels of `to`, counted from its corner, to the picture's: about its centre, turned back, scaled to
    // `from`. Counted so, the same copy in another whole-pixel place gives the very same pixels there.
    const double turn = command.degrees * std::numbers::pi / 180, cos = std::cos(turn), sin = std::sin(turn);
    const double scale_x = static_cast<double>(from.w) / to.w, scale_y = static_cast<double>(from.h) / to.h;
    const double centre_x = to.w / 2.0, centre_y = to.h / 2.0;
    pixman_f_transform to_picture{};
    to_picture.m[0][0] = scale_x * cos;
    to_picture.m[0][1] = scale_x * sin;
    to_picture.m[0][2] = scale_x * (-cos * centre_x - sin * centre_y + centre_x);
    to_picture.m[1][0] = -scale_y * sin;
    to_picture.m[1][1] = scale_y * cos;
    to_picture.m[1][2] = scale_y * (sin * centre_x - cos * centre_y + centre_y);
    to_picture.m[2][2] = 1;
    pixman_transform transform;
    pixman_f_transform to_shape;
    if (!pixman_transform_from_pixman_f_transform(&transform, &to_picture) ||
        !pixman_f_transform_invert(&to_shape, &to_picture)) {
      return;
    }

    const ImagePointer part = source == Box{0, 0, picture.width, picture.height} ? owned(pixman_image_ref(whole))
                                                                                 : picture.part(whole, source);
    pixman_image_set_transform(part.get(), &transform);
    pixman_image_set_filter(part.get(), command.smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
    // Straight, the copy ends where `to` does; turned, the picture's edge is soft against what lies beneath. Only the
    // rows about the picture's visible pixels, as it lands, are composited.
    pixman_image_set_repeat(part.get(), command.degrees != 0 ? PIXMAN_REPEAT_NONE : PIXMAN_REPEAT_PAD);
    const Box within = clip.intersection(bounds());
    // Where the copy can change pixels, counted from the corner of `to`, within `bounds`. With `in_parts`, a straight
    // copy is composited about each part of its picture alone, in many rectangles: each costs pixman's quick path for
    // scaled copies some 25 pixels, but its general one, which an added copy takes, some 75 of a turned copy's, and a
    // kept copy is copied so cheaply that the rows about its picture cost less.
    const auto shape = [&](Box bounds, bool in_parts) {
      // Straight, a copy sets no pixel beyond `to`, where the edge's pixels would otherwise stretch on; where it
      // replaces what lies beneath, it sets every pixel there.
      if (command.degrees == 0) bounds = bounds.intersection({0, 0, to.w, to.h});
      if (command.degrees == 0 && command.blend == Blend::kReplace) {
        pixman_region32_t region;
        pixman_region32_init_rect(&region, bounds.x, bounds.y, std::max(bounds.w, 0), std::max(bounds.h, 0));
        return region;
      }
      // The visible parts of `from`, with the pixel beyond them that the filter takes in, even beyond its edge.
      std::vector<Box>& shown = shown_;
      shown.clear();
      in_parts = in_parts && command.degrees == 0 && op != PIXMAN_OP_ADD;
      const std::vector<Box>& parts = in_parts ? picture.runs : picture.bands;
      auto begin = parts.begin(), end = parts.end();
      if (in_parts) {
        // Straight, the rows of `bounds` take in the picture's rows between these alone, and a few more for safety;
        // the parts lie in order of their rows.
        const double top = source.y + bounds.y * scale_y - 3, bottom = source.y + bounds.bottom() * scale_y + 3;
        begin = std::ranges::lower_bound(parts, top, {}, [](const Box& part) { return part.bottom(); });
        end = std::ranges::upper_bound(begin, end, bottom, {}, [](const Box& part) { return part.y; });
      }
      for (const Box& band : std::ranges::subrange(begin, end)) {
        const Box part = Box{(command.mirrored ? picture.width - band.right() : band.x) - source.x, band.y - source.y,
                             band.w, band.h}
                             .intersection({0, 0, from.w, from.h});
        if (!part.empty()) shown.push_back({part.x - 1, part.y - 1, part.w + 2, part.h + 2});
      }
      return in_parts ? landing_rectangles(to_shape, shown, bounds, landed_)
                      : landing_rows(to_shape, shown, bounds, reach_, landed_);
    };

    KeptCopy* const kept = command.smooth && keeps_smooth_copies ? kept_copy(command, source, *part, shape) : nullptr;
    pixman_region32_t region = kept ? kept->shape_at(to.x, to.y, within) : shape(within.moved(-to.x, -to.y), true);
    if (!kept) pixman_region32_translate(&region, to.x, to.y);
    if (pixman_region32_not_empty(&region)) {
      const pixman_box32_t* extents = pixman_region32_extents(&region);
      // With no kept copy, the picture goes through its transform, counted from the corner of `to`.
      pixman_image_t* const copied = kept ? kept->image.get() : part.get();
      const int corner_x = kept ? to.x + kept->box.x : to.x, corner_y = kept ? to.y + kept->box.y : to.y;
      pixman_image_set_clip_region32(target_, &region);
      pixman_image_composite32(op, copied, mask.get(), target_, extents->x1 - corner_x, extents->y1 - corner_y, 0, 0,
                               extents->x1, extents->y1, extents->x2 - extents->x1, extents->y2 - extents->y1);
      pixman_image_set_clip_region32(target_, nullptr);
    }
    pixman_region32_fini(&region);
    pixman_image_set_transform(part.get(), nullptr);
  }

  bool flatten(Layer& layer, const Box& area) override {
    if (!layer.picture) {
      auto made = std::make_unique<CompositedPicture>(area.w, area.h, true);
      made->bands = made->runs = {{0, 0, area.w, area.h}};
      layer.picture = std::move(made);
    }
    const CompositedPicture& picture = composited(layer.picture.get());
    target_ = picture.image(false, {});
    for (const Command& command : layer.commands) perform(command, -area.x, -area.y);
    target_ = frame_.get();
    layer.flattened = true;
    return true;
  }

  void show(const std::vector<Box>& areas) override {
    for (const Box& area : areas) to_show_.push_back({area.x, area.y, area.w, area.h});
  }

  void present() override {
    if (!window_ || to_show_.empty()) return;
    SDL_UpdateWindowSurfaceRects(window_, to_show_.data(), static_cast<int>(to_show_.size()));
    to_show_.clear();
  }

  Image read_pixels(bool) override {
    Image image{output_.w, output_.h, std::vector<Color>(static_cast<size_t>(output_.w) * output_.h)};
    const uint32_t* bits = pixman_image_get_data(frame_.get());
    const int stride = pixman_image_get_stride(frame_.get()) / 4;
    const bool red_first = pixman_image_get_format(frame_.get()) == PIXMAN_x8b8g8r8;
    for (int y = 0; y < output_.h; ++y) {
      for (int x = 0; x < output_.w; ++x) {
        const uint32_t word = bits[static_cast<size_t>(y) * stride + x];
        const auto channel = [&](int shift) { return static_cast<uint8_t>(word >> shift); };
        image.pixels[static_cast<size_t>(y) * output_.w + x] = red_first
                                                                   ? Color{channel(0), channel(8), channel(16), 255}
                                                                   : Color{channel(16), channel(8), channel(0), 255};
      }
    }
    return image;
  }

  void forget_kept() override {
    kept_.clear();
    kept_pixels_ = returning_pixels_ = 0;
  }
  bool keeps_in_picture() const override { return false; }
  bool keeps_frame() const override { return true; }

 private:
  // Of a smooth copy that came in the last frame or earlier in this one, or that is to be added again as its glow, the
  // pixels kept; none for a copy that is new, or while the kept pixels fill their budget.
  template <class Shape>
  KeptCopy* kept_copy(const Command& command, const Box& source, pixman_image_t& part, const Shape& shape) {
    const Color tint = command.tint;
    const CopyKey key{command.serial,   source, command.to.w, command.to.h, command.degrees,
                      command.mirrored, tint.r, tint.g,       tint.b};
    const auto found = std::ranges::find_if(kept_, [&](const auto& kept) { return kept->key == key; });
    if (found == kept_.end() && !command.glows) {
      kept_.push_back(std::make_unique<KeptCopy>(key, frames_, command.to));
      return nullptr;
    }
    if (found != kept_.end() && !(*found)->image && (*found)->first_in == frames_ && (*found)->first_to == command.to)
      return nullptr;
    KeptCopy& kept =
        found == kept_.end() ? *kept_.emplace_back(std::make_unique<KeptCopy>(key, frames_, command.to)) : **found;
    if (kept.used_in != frames_) ++kept.frames_met;
    kept.used_in = frames_;
    if (kept.image) return &kept;
    // All that the copy can reach, however it is turned.
    const int half = static_cast<int>(std::ceil(std::hypot(key.width, key.height) / 2)) + 2;
    pixman_region32_t reach = shape(Box{key.width / 2 - half, key.height / 2 - half, 2 * half, 2 * half}, false);
    const pixman_box32_t* extents = pixman_region32_extents(&reach);
    const Box box{extents->x1, extents->y1, extents->x2 - extents->x1, extents->y2 - extents->y1};
    const size_t pixels = box.empty() ? 0 : static_cast<size_t>(box.w) * box.h;
    // A turned copy without room to return may still be kept for the next frame, as any other.
    const size_t screen = static_cast<size_t>(output_.w) * output_.h;
    const bool returns = kept.turned && make_room(pixels, kept.frames_met, screen / kScreensPerReturningPixel);
    if (pixels == 0 || (!returns && kept_pixels_ + pixels > screen / kScreensPerKeptPixel)) {
      pixman_region32_fini(&reach);
      return nullptr;
    }
    pixman_region32_copy(&kept.shape, &reach);
    pixman_region32_translate(&reach, -box.x, -box.y);
    kept.box = box;
    kept.pixels.reset(new uint32_t[pixels]);
    kept.pixel_count = pixels;
    kept.returns = returns;
    (returns ? returning_pixels_ : kept_pixels_) += pixels;
    kept.image = owned(pixman_image_create_bits(PIXMAN_a8r8g8b8, box.w, box.h, kept.pixels.get(), box.w * 4));
    pixman_image_set_clip_region32(kept.image.get(), &reach);
    pixman_image_composite32(PIXMAN_OP_SRC, &part, nullptr, kept.image.get(), box.x, box.y, 0, 0, 0, 0, box.w, box.h);
    pixman_image_set_clip_region32(kept.image.get(), nullptr);
    pixman_region32_fini(&reach);
    return &kept;
  }

  // Room for a turned copy of so many pixels, met in so many frames, within the budget: if need be, those met in fewer
  // frames that have not been drawn in this one give theirs up, the least met first. False, and none does, if that is
  // not enough.
  bool make_room(size_t pixels, uint64_t frames_met, size_t budget) {
    if (returning_pixels_ + pixels <= budget) return true;
    std::vector<KeptCopy*>& fewer = fewer_met_;
    fewer.clear();
    for (const auto& other : kept_) {
      if (other->returns && other->image && other->used_in != frames_ && other->frames_met < frames_met)
        fewer.push_back(other.get());
    }
    std::ranges::sort(fewer, {}, &KeptCopy::frames_met);
    size_t freed = 0;
    auto last = fewer.begin();
    for (; last != fewer.end() && returning_pixels_ - freed + pixels > budget; ++last) freed += (*last)->pixel_count;
    if (returning_pixels_ - freed + pixels > budget) return false;
    for (auto other = fewer.begin(); other != last; ++other) (*other)->let_go();
    returning_pixels_ -= freed;
    return true;
  }

  Box bounds() const { return {0, 0, pixman_image_get_width(target_), pixman_image_get_height(target_)}; }

  void fill(const Box& area, pixman_op_t op, Color color) {
    const Box within = area.intersection(bounds());
    if (within.empty()) return;
    if (op == PIXMAN_OP_SRC) color.a = 255;
    const pixman_color_t pixel = premultiplied(color);
    const pixman_box32_t box{within.x, within.y, within.right(), within.bottom()};
    pixman_image_fill_boxes(op, target_, &pixel, 1, &box);
  }

  // The window's surface as it is now: after a resize the window has another one. True when that is another.
  bool attach_to_window() {
    SDL_Surface* now = SDL_GetWindowSurface(window_);
    if (!now) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    if (now == surface_ && now->w == output_.w && now->h == output_.h && now->pixels == surface_pixels_) return false;
    if (SDL_MUSTLOCK(now)) throw std::runtime_error("the window's surface must be locked to be drawn on");
    frame_ = owned(pixman_image_create_bits(pixman_format(now->format->format), now->w, now->h,
                                            static_cast<uint32_t*>(now->pixels), now->pitch));
    if (!frame_) throw std::runtime_error("cannot draw in the window");
    surface_ = now;
    surface_pixels_ = now->pixels;
    output_ = {0, 0, now->w, now->h};
    to_show_.clear();
    return true;
  }

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  void* surface_pixels_ = nullptr;
  std::vector<uint32_t> memory_;
  ImagePointer frame_{nullptr, pixman_image_unref};  // the kept frame, on the window's surface or in memory
  pixman_image_t* target_ = nullptr;                 // the frame, or a layer's picture being drawn
  Box output_;
  std::vector<SDL_Rect> to_show_;
  uint64_t frames_ = 0;
  std::vector<std::unique_ptr<KeptCopy>> kept_;
  size_t kept_pixels_ = 0, returning_pixels_ = 0;
  // Kept from copy to copy, so that finding where a copy lands asks for no memory.
  std::vector<Box> shown_;
  std::vector<KeptCopy*> fewer_met_;
  std::vector<pixman_box32_t> landed_;
  std::vector<std::pair<double, double>> reach_;
};

}  // namespace

std::unique_ptr<Backend> window_surface_backend(SDL_Window* window) {
  // The window's own surface, rather than a picture that a graphics driver copies onto it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return std::make_unique<Compositor>(window, 0, 0);
}

std::unique_ptr<Backend> memory_backend(int width, int height) {
  return std::make_unique<Compositor>(nullptr, width, height);
}

}  // namespace engine
