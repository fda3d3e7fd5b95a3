/*
 * Turns SVG, PNG and JPEG bytes into Images and writes Images back to files, with SDL surfaces as
 * the go-between. Reading goes through decoded, which yields an RGBA32 surface whose pixels are
 * copied out before it is freed. Pasting, stretching and saving instead wrap an Image's own pixels
 * in a surface. A failed step comes back as a null surface or an error code, which the callers
 * turn into an empty result or an exception with SDL's message.
 */
#include "engine/art/image.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/platform/shared_library.h"

inline namespace engine {
namespace {

static_assert(sizeof(Color) == 4, "pixels are handed to SDL as RGBA32");

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

[[noreturn]] void fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

// A surface over the image's own pixels.
Surface view_of(const Image& image) {
  // The surface borrows the vector's memory, so the image must outlive it and keep its size
  // meanwhile. SDL asks for a mutable pointer even where it only reads, hence the const_cast.
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width, image.height,
                                                    32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

// SDL_image, with the libraries of every format that it knows, is opened by the first picture, which a launch makes
// while SDL starts.
struct ImageLibrary {
  // Members are initialised in order of declaration, so the library has to stand before the
  // functions looked up in it.
  SharedLibrary library{"libSDL2_image-2.0.so.0"};
  decltype(&IMG_LoadTyped_RW) load_typed = library.function("IMG_LoadTyped_RW");
  decltype(&IMG_SavePNG) save_png = library.function("IMG_SavePNG");
  decltype(&IMG_SaveJPG) save_jpg = library.function("IMG_SaveJPG");
};

const ImageLibrary& image_library() { return opened<ImageLibrary>(); }

// Its pixels are RGBA32, in rows of four-byte pixels without padding.
Surface decoded(std::string_view bytes, const char* format) {
  // The 1 has the loader close the stream itself, on failure too. The stream reads straight from
  // `bytes`, without a copy.
  Surface surface(
      image_library().load_typed(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, format));
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The old surface is freed only after the new one is made from it. If the conversion fails,
    // the result is null, just as when decoding fails.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  return surface;
}

std::optional<Image> load(std::string_view bytes, const char* format) {
  const Surface surface = decoded(bytes, format);
  if (!surface) return std::nullopt;
  const auto* pixels = static_cast<const Color*>(surface->pixels);
  return Image{surface->w, surface->h, {pixels, pixels + surface->w * surface->h}};
}

uint32_t big_endian(std::string_view bytes, size_t offset, size_t length) {
  uint32_t value = 0;
  // The cast keeps a byte above 0x7f from being sign-extended over the higher bits. The bytes 00
  // 00 02 80 give 640.
  for (char byte : bytes.substr(offset, length)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

std::optional<uint32_t> png_longest_side(std::string_view bytes) {
  // A PNG opens with an 8-byte signature, then a 4-byte length and the name IHDR, so the width
  // lies at 16, the height at 20, and 24 bytes suffice.
  if (bytes.size() < 24 || !bytes.starts_with("\x89PNG") || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return std::max(big_endian(bytes, 16, 4), big_endian(bytes, 20, 4));
}

std::optional<uint32_t> jpeg_longest_side(std::string_view bytes) {
  constexpr uint32_t kBaselineFrame = 0xffc0, kProgressiveFrame = 0xffc2;
  if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
  // Walks from segment to segment. A segment's length counts its own two bytes but not the two of
  // the marker, hence the extra 2: a length of 16 at offset 2 leads to offset 20. The bound of 9
  // bytes covers the furthest read below.
  for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff'; at += 2 + big_endian(bytes, at + 2, 2)) {
    const uint32_t marker = big_endian(bytes, at, 2);
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      // After marker, length and one byte of sample precision come the height and then the width,
      // two bytes each.
      return std::max(big_endian(bytes, at + 5, 2), big_endian(bytes, at + 7, 2));
    }
  }
  return std::nullopt;
}

}  // namespace

void open_image_library() { image_library(); }

Image filled_image(int width, int height, Color color) {
  // Widening before the multiplication keeps a large picture's pixel count from overflowing an
  // int.
  return {width, height, std::vector<Color>(static_cast<size_t>(width) * height, color)};
}

void paste(Image& canvas, const Image& picture, int x, int y) {
  SDL_Rect place{x, y, picture.width, picture.height};
  // SDL blends by default when the source has alpha, and clips to the canvas, so the corner may
  // lie outside it.
  SDL_BlitSurface(view_of(picture).get(), nullptr, view_of(canvas).get(), &place);
}

Image stretch(const Image& image, int width, int height) {
  Image result = filled_image(width, height, {});
  if (SDL_SoftStretchLinear(view_of(image).get(), nullptr, view_of(result).get(), nullptr) != 0) {
    fail("cannot stretch a picture");
  }
  return result;
}

Image render_svg(std::string_view document) {
  std::optional<Image> image = load(document, "SVG");
  if (!image) fail("cannot draw a picture");
  return std::move(*image);
}

void render_svg(std::string_view document, std::span<Color> pixels) {
  const Surface surface = decoded(document, "SVG");
  if (!surface) fail("cannot draw a picture");
  const auto* drawn = static_cast<const Color*>(surface->pixels);
  // Copies the smaller of the two sizes: a short span loses the last rows, and a long one keeps
  // its old values at the end.
  std::copy_n(drawn, std::min(pixels.size(), static_cast<size_t>(surface->w) * surface->h), pixels.begin());
}

std::optional<Image> decode_image(std::string_view bytes, int max_side) {
  // The header is read first, because a few bytes can ask the decoder for gigabytes.
  const std::optional<uint32_t> png_side = png_longest_side(bytes);
  const std::optional<uint32_t> side = png_side ? png_side : jpeg_longest_side(bytes);
  // Compared as unsigned, so that a stated side of 2^31 or more is refused instead of turning
  // negative.
  if (!side || *side > static_cast<uint32_t>(max_side)) return std::nullopt;
  return load(bytes, png_side ? "PNG" : "JPG");
}

void save_png(const Image& image, const std::filesystem::path& path) {
  if (image_library().save_png(view_of(image).get(), path.c_str()) != 0)
    fail(fmt::format("cannot write {}", path.string()));
}

void save_jpeg(const Image& image, const std::filesystem::path& path) {
  constexpr int kQuality = 90;
  if (image_library().save_jpg(view_of(image).get(), path.c_str(), kQuality) != 0) {
    fail(fmt::format("cannot write {}", path.string()));
  }
}

}  // namespace engine
