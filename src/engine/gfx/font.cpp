#include "engine/gfx/font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/text.h"
#include "engine/platform/shared_library.h"

inline namespace engine {
namespace {

constexpr std::array kFontFiles = {"/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf",
                                   "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
constexpr int kMeasuringSize = 256;
constexpr float kSmallestSize = 8;
// The glyphs of several screens of text, even at the zoom of a 4K display; a screen at one pixel a unit shows a few
// hundred, of some 200 kB together.
constexpr size_t kMostGlyphs = 4000;
constexpr size_t kMostGlyphBytes = 4 << 20;
constexpr size_t kSecondFace = 1;

// SDL_ttf, with the libraries that shape and draw glyphs, is opened by the first text, which a launch makes while SDL
// starts.
struct FontLibrary {
  SharedLibrary library{"libSDL2_ttf-2.0.so.0"};
  decltype(&TTF_WasInit) was_init = library.function("TTF_WasInit");
  decltype(&TTF_Init) init = library.function("TTF_Init");
  decltype(&TTF_OpenFont) open_font = library.function("TTF_OpenFont");
  decltype(&TTF_SetFontHinting) set_font_hinting = library.function("TTF_SetFontHinting");
  decltype(&TTF_SetFontStyle) set_font_style = library.function("TTF_SetFontStyle");
  decltype(&TTF_SetFontSize) set_font_size = library.function("TTF_SetFontSize");
  decltype(&TTF_GlyphIsProvided32) glyph_is_provided = library.function("TTF_GlyphIsProvided32");
  decltype(&TTF_GlyphMetrics32) glyph_metrics = library.function("TTF_GlyphMetrics32");
  decltype(&TTF_RenderGlyph32_Blended) render_glyph = library.function("TTF_RenderGlyph32_Blended");
  decltype(&TTF_FontAscent) font_ascent = library.function("TTF_FontAscent");
};

const FontLibrary& ttf() { return opened<FontLibrary>(); }

// One face of each font, at one size at a time. Texts are drawn on several threads at once, but each face takes
// megabytes, so the threads share them and take turns.
class Faces {
 public:
  TTF_Font* at(size_t index, int size) {
    TTF_Font*& font = fonts_[index];
    if (!font) {
      if (ttf().was_init() || ttf().init() == 0) font = ttf().open_font(kFontFiles[index], size);
      if (!font) throw std::runtime_error(fmt::format("cannot open the font {}", kFontFiles[index]));
      ttf().set_font_hinting(font, TTF_HINTING_LIGHT);
      // The second face has no bold of its own; made bold, it stands beside the first.
      if (index == kSecondFace) ttf().set_font_style(font, TTF_STYLE_BOLD);
    } else if (sizes_[index] != size) {
      ttf().set_font_size(font, size);
    }
    sizes_[index] = size;
    return font;
  }

 private:
  std::array<TTF_Font*, kFontFiles.size()> fonts_{};
  std::array<int, kFontFiles.size()> sizes_{};
};

// The faces, for this thread alone as long as this lives.
class FaceLease {
 public:
  FaceLease() : lock_(mutex()) {}

  TTF_Font* face(size_t index, int size) { return faces().at(index, size); }

 private:
  static std::mutex& mutex() {
    static std::mutex faces_in_use;
    return faces_in_use;
  }
  static Faces& faces() {
    static Faces shared;
    return shared;
  }

  std::unique_lock<std::mutex> lock_;
};

struct Metrics {
  size_t face = 0;
  float advance = 0;  // at size 1
  bool known = false;
};

// The first typeface lacks many simplified Chinese ideographs. A text that needs one of them takes all its ideographs
// from the second, so that a name is not set in two faces that look different; those characters carry this mark.
constexpr char32_t kFromSecondFace = 0x40000000;

char32_t unmarked(char32_t character) { return character & ~kFromSecondFace; }

Metrics measure(char32_t character) {
  FaceLease faces;
  Metrics found;
  const size_t first = character & kFromSecondFace ? kSecondFace : 0;
  character = unmarked(character);
  for (size_t index = first; index < kFontFiles.size() && !found.known; ++index) {
    found.known = ttf().glyph_is_provided(faces.face(index, kMeasuringSize), character);
    if (found.known) found.face = index;
  }
  int advance = 0;
  ttf().glyph_metrics(faces.face(found.face, kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
  found.advance = static_cast<float>(advance) / kMeasuringSize;
  return found;
}

const Metrics& metrics(char32_t character) {
  static std::mutex mutex;
  static std::unordered_map<char32_t, Metrics> cache;  // whose entries stay where they are as it grows
  // Most characters of most texts are ASCII, which are found again without taking the lock.
  static std::array<std::atomic<const Metrics*>, 128> ascii{};
  if (character < ascii.size()) {
    if (const Metrics* known = ascii[character].load(std::memory_order_acquire)) return *known;
  }
  {
    const std::scoped_lock lock(mutex);
    if (const auto found = cache.find(character); found != cache.end()) return found->second;
  }
  const Metrics measured = measure(character);
  const std::scoped_lock lock(mutex);
  const Metrics& kept = cache.try_emplace(character, measured).first->second;
  if (character < ascii.size()) ascii[character].store(&kept, std::memory_order_release);
  return kept;
}

float width_of(std::u32string_view text, float size) {
  float width = 0;
  for (const char32_t character : text) width += metrics(character).advance;
  return width * size;
}

bool is_ideograph(char32_t character) {
  character = unmarked(character);
  return character >= 0x3000 && character <= 0x9fff;
}

std::u32string characters_of(std::string_view text) {
  std::u32string characters = decode_utf8(text);
  const auto from_second = [](char32_t c) { return is_ideograph(c) && metrics(c).face == kSecondFace; };
  if (std::ranges::none_of(characters, from_second)) return characters;
  for (char32_t& character : characters) {
    if (is_ideograph(character) && metrics(character | kFromSecondFace).known) character |= kFromSecondFace;
  }
  return characters;
}

// How many characters go on this line; `broke_word` is raised when that has to be in mid-word.
size_t line_length(std::u32string_view text, float room, bool& broke_word) {
  size_t last_break = 0;
  float used = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && (text[i] == ' ' || is_ideograph(text[i]))) last_break = i;
    used += metrics(text[i]).advance;
    if (used <= room || i == 0) continue;
    broke_word |= last_break == 0;
    return last_break > 0 ? last_break : i;
  }
  return text.size();
}

TextBlock wrap(std::u32string_view text, float size, float width) {
  TextBlock block{.size = size};
  bool broke_word = false;
  for (size_t begin = 0; begin <= text.size();) {
    const size_t end = std::min(text.find('\n', begin), text.size());
    std::u32string_view paragraph = text.substr(begin, end - begin);
    do {
      const size_t length = line_length(paragraph, (width + 0.01f) / size, broke_word);
      block.extent.x = std::max(block.extent.x, width_of(block.lines.emplace_back(paragraph.substr(0, length)), size));
      paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', length), paragraph.size()));
    } while (!paragraph.empty());
    begin = end + 1;
  }
  block.extent.y = static_cast<float>(block.lines.size()) * size * kLineHeight;
  block.fits = !broke_word;
  return block;
}

// Coverage from 0 to 255.
struct Mask {
  int width = 0, height = 0;
  std::vector<uint8_t> cover;

  Mask() = default;
  Mask(int w, int h) : width(w), height(h), cover(static_cast<size_t>(w) * h) {}
};

struct Glyph {
  Mask mask;
  int left = 0, ascent = 0;
};

Glyph render(char32_t character, int pixel_size) {
  const size_t face = metrics(character).face;
  FaceLease faces;
  TTF_Font* font = faces.face(face, pixel_size);
  SDL_Surface* surface = ttf().render_glyph(font, unmarked(character), {255, 255, 255, 255});
  if (!surface) return {};
  int min_x = 0, max_y = 0;
  ttf().glyph_metrics(font, unmarked(character), &min_x, nullptr, nullptr, &max_y, nullptr);
  Glyph made{Mask(surface->w, surface->h), std::min(min_x, 0), std::max(ttf().font_ascent(font), max_y)};
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) made.mask.cover[y * surface->w + x] = row[x] >> 24;
  }
  SDL_FreeSurface(surface);
  return made;
}

std::atomic<size_t> rasterised{0};

// A glyph is made by the first thread that asks for it; any other that asks meanwhile waits for it rather than making
// it again.
struct CachedGlyph {
  std::once_flag made;
  Glyph glyph;
};

// Shared, since the cache may be emptied while another thread still stamps a glyph from it.
std::shared_ptr<const Glyph> glyph(char32_t character, int pixel_size) {
  static std::mutex mutex;
  static std::map<std::pair<char32_t, int>, std::shared_ptr<CachedGlyph>> cache;
  static size_t bytes = 0;  // of the cached masks
  const std::pair key{character, pixel_size};
  std::shared_ptr<CachedGlyph> entry;
  {
    const std::scoped_lock lock(mutex);
    if (const auto found = cache.find(key); found != cache.end()) {
      entry = found->second;
    } else {
      if (cache.size() >= kMostGlyphs || bytes > kMostGlyphBytes) {
        cache.clear();
        bytes = 0;
      }
      entry = cache.try_emplace(key, std::make_shared<CachedGlyph>()).first->second;
    }
  }
  std::call_once(entry->made, [&] {
    entry->glyph = render(character, pixel_size);
    ++rasterised;
    const std::scoped_lock lock(mutex);
    bytes += entry->glyph.mask.cover.size();
  });
  return {entry, &entry->glyph};
}

// At a fractional x, which keeps the spacing of small text even: each column of the page takes the share `spill` of
// the glyph's column to its left and the rest of its own.
void stamp(Mask& page, const Glyph& shape, float x, int baseline) {
  const int left = static_cast<int>(std::floor(x)) + shape.left;
  const int spill = static_cast<int>((x - std::floor(x)) * 256);
  const int top = baseline - shape.ascent;
  const int first = std::max(0, -left), last = std::min(shape.mask.width, page.width - left - 1);
  const auto add = [spill](uint8_t& pixel, int own, int beside) {
    const int cover = (own * (256 - spill) + beside * spill) >> 8;
    pixel = static_cast<uint8_t>(std::min(255, pixel + cover));
  };
  // The first and last columns lack a neighbour; those between them have both, and go many at a time.
  const int inner_first = std::max(first, 1), inner_last = std::min(last, shape.mask.width - 1);
  for (int y = std::max(0, -top); y < std::min(shape.mask.height, page.height - top); ++y) {
    const uint8_t* row = shape.mask.cover.data() + static_cast<size_t>(y) * shape.mask.width;
    uint8_t* target = page.cover.data() + static_cast<size_t>(top + y) * page.width + left;
    if (first == 0 && last >= 0) add(target[0], row[0], 0);
    for (int column = inner_first; column <= inner_last; ++column) add(target[column], row[column], row[column - 1]);
    if (last == shape.mask.width && last >= std::max(first, 1)) add(target[last], 0, row[last - 1]);
  }
}

// Raises each pixel of `to` to the pixel of `from` dy rows above it, weighed.
void raise_to_row_above(Mask& to, const Mask& from, int dy, int weight) {
  for (int y = std::max(0, dy); y < std::min(from.height, from.height + dy); ++y) {
    const uint8_t* source = from.cover.data() + static_cast<size_t>(y - dy) * from.width;
    uint8_t* target = to.cover.data() + static_cast<size_t>(y) * from.width;
    if (weight == 256) {
      for (int x = 0; x < from.width; ++x) target[x] = std::max(target[x], source[x]);
    } else {
      for (int x = 0; x < from.width; ++x)
        target[x] = std::max(target[x], static_cast<uint8_t>(source[x] * weight >> 8));
    }
  }
}

// The mask widened by a disc. Most of the disc counts in full, where the widening is only the larger of two pixels;
// the rest is weighed by how far it lies outside. Weighing keeps the order of two covers, and the disc is the same to
// the left as to the right, so each row of the disc takes for each pixel the larger of its two neighbours at one
// distance (or the largest within it, as far as the row counts in full) and weighs that once.
Mask widened(const Mask& mask, float radius) {
  Mask wide(mask.width, mask.height);
  const int reach = static_cast<int>(std::ceil(radius));
  const auto weight_at = [radius](int dx, int dy) {
    return static_cast<int>(std::clamp(radius + 1 - std::hypot(1.f * dx, 1.f * dy), 0.f, 1.f) * 256);
  };
  // For each row of the disc, how far it counts in full to either side; -1 if not even in its middle.
  std::vector<int> full_reach;
  for (int dy = -reach; dy <= reach; ++dy) {
    int full = -1;
    while (full < reach && weight_at(full + 1, dy) == 256) ++full;
    full_reach.push_back(full);
  }
  Mask pairs = mask, runs = mask;  // the larger of the neighbours `apart` to either side; the largest within it
  for (int apart = 0; apart <= reach; ++apart) {
    if (apart > 0) {
      for (int y = 0; y < mask.height; ++y) {
        const uint8_t* row = mask.cover.data() + static_cast<size_t>(y) * mask.width;
        uint8_t* pair = pairs.cover.data() + static_cast<size_t>(y) * mask.width;
        uint8_t* run = runs.cover.data() + static_cast<size_t>(y) * mask.width;
        std::fill_n(pair, std::min(apart, mask.width), uint8_t{0});
        for (int x = apart; x < mask.width; ++x) pair[x] = row[x - apart];
        for (int x = 0; x + apart < mask.width; ++x) pair[x] = std::max(pair[x], row[x + apart]);
        for (int x = 0; x < mask.width; ++x) run[x] = std::max(run[x], pair[x]);
      }
    }
    for (int dy = -reach; dy <= reach; ++dy) {
      const int full = full_reach[dy + reach];
      if (full == apart) raise_to_row_above(wide, runs, dy, 256);
      if (full >= apart) continue;
      if (const int weight = weight_at(apart, dy); weight > 0) raise_to_row_above(wide, pairs, dy, weight);
    }
  }
  return wide;
}

}  // namespace

TextBlock wrap_text(std::string_view text, float size, float width) { return wrap(characters_of(text), size, width); }

TextBlock fit_text(std::string_view text, float size, Vec2 box) {
  const std::u32string characters = characters_of(text);
  for (;; size -= 1) {
    TextBlock block = wrap(characters, size, box.x);
    // The blank space above the first line and below the last may stick out.
    const bool low_enough = block.extent.y - size * (kLineHeight - 1) <= box.y;
    // A word is broken rather than made too small to read, where there is a line to break it onto.
    block.fits = low_enough && (block.fits || size <= kSmallestReadableSize);
    if (block.fits || size <= kSmallestSize) return block;
  }
}

void open_fonts() {
  FaceLease faces;
  faces.face(0, kMeasuringSize);
}

size_t glyphs_rasterised() { return rasterised; }

bool font_has(char32_t character) { return character == '\n' || metrics(unmarked(character)).known; }

Image draw_text(const TextBlock& block, Align align, const TextInk& ink, float zoom) {
  const float size = block.size * zoom;
  const float radius = ink.outline.a > 0 ? std::max(1.6f * zoom, size * 0.085f) : 0;
  const int drop = ink.shadow ? static_cast<int>(std::lround(std::max(1.f, size * 0.07f))) : 0;
  const int margin = static_cast<int>(std::ceil(radius)) + drop + 2;
  const float width = std::ceil(block.extent.x * zoom);
  Mask page(static_cast<int>(width) + 2 * margin, static_cast<int>(std::ceil(block.extent.y * zoom)) + 2 * margin);

  constexpr float kBaseline = 1.02f;  // below the top of a line, so that capitals stand in its middle
  for (size_t line = 0; line < block.lines.size(); ++line) {
    float x = margin + (width - width_of(block.lines[line], size)) * static_cast<int>(align) / 2;
    const int baseline = margin + static_cast<int>(std::lround((line * kLineHeight + kBaseline) * size));
    for (const char32_t character : block.lines[line]) {
      stamp(page, *glyph(character, std::max(1, static_cast<int>(std::lround(size)))), x, baseline);
      x += metrics(character).advance * size;
    }
  }

  Image image{page.width, page.height, std::vector<Color>(page.cover.size())};
  // A pixel of one colour by its cover, worked out once for each of the 256 covers rather than for each pixel.
  const auto colors_by_cover = [](Color color, auto alpha_of) {
    std::array<Color, 256> colors;
    for (int cover = 0; cover < 256; ++cover) {
      colors[cover] = color;
      colors[cover].a = static_cast<uint8_t>(alpha_of(cover));
    }
    return colors;
  };
  if (radius <= 0 && drop <= 0) {
    const auto inked = colors_by_cover(ink.color, [&](int cover) { return cover * ink.color.a / 255; });
    for (size_t i = 0; i < page.cover.size(); ++i) image.pixels[i] = inked[page.cover[i]];
    return image;
  }
  // Beneath the text, its outline or its shadow: the page widened, and lowered by the drop.
  const Color edge_color = radius > 0 ? ink.outline : Color{12, 10, 20, 190};
  const Mask edge = widened(page, radius);
  const std::vector<uint8_t> none(page.width);
  // Where the text does not cover a pixel, its alpha is that of the edge, as the general sum below gives it.
  const auto beneath =
      colors_by_cover(edge_color, [&](int edge_cover) { return edge_cover * edge_color.a / 255 * ink.color.a / 255; });
  for (int y = 0; y < page.height; ++y) {
    const uint8_t* covers = &page.cover[static_cast<size_t>(y) * page.width];
    const uint8_t* edges = &edge.cover[static_cast<size_t>(y) * page.width];
    const uint8_t* lowered = y >= drop ? &edge.cover[static_cast<size_t>(y - drop) * page.width] : none.data();
    Color* pixels = &image.pixels[static_cast<size_t>(y) * page.width];
    for (int x = 0; x < page.width; ++x) {
      const int cover = covers[x];
      const uint8_t edge_cover = std::max(edges[x], lowered[x]);
      // Most pixels are the edge alone, or the text alone, which are quicker to tell.
      if (cover == 0) {
        pixels[x] = beneath[edge_cover];
        continue;
      }
      if (cover == 255) {
        pixels[x] = ink.color;
        continue;
      }
      const int under = edge_cover * edge_color.a / 255;
      const int alpha = cover + under * (255 - cover) / 255;
      // The colour is the edge's where the text does not cover it and the text's where nothing shows beneath.
      Color pixel = cover == 0       ? edge_color
                    : alpha == cover ? ink.color
                                     : mix(edge_color, ink.color, 1.f * cover / alpha);
      pixel.a = static_cast<uint8_t>(alpha * ink.color.a / 255);
      pixels[x] = pixel;
    }
  }
  return image;
}

}  // namespace engine
