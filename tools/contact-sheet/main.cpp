// Draws the entries of the art catalogue side by side with their names, to judge them at a glance.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <span>

#include "contact-sheet/picture_names.h"
#include "engine/art/catalogue.h"
#include "engine/art/sprite.h"
#include "engine/gfx/font.h"

namespace {

constexpr Color kPanel{0x26, 0x2a, 0x46}, kText{0xf2, 0xf0, 0xfa}, kDimText{0xa8, 0xac, 0xcc};
constexpr int kSheetSide = 1500;
constexpr int kCaptionSize = 13, kCaptionPitch = 16, kCaptionHeight = 2 * kCaptionPitch + 10;
// Pictures of 80 pixels still get cells 148 wide, which leaves their captions 140 pixels before
// they are squeezed.
constexpr int kNarrowestCell = 148, kGap = 8;

// "ST2" comes before "ST10".
std::vector<std::string> ids_starting_with(std::string_view prefix) {
  std::vector<std::string> ids = Catalogue::shipped().ids();
  std::erase_if(ids, [&](const std::string& id) { return !id.starts_with(prefix); });
  // Sorts by the text before the first digit, then by length, so that shorter numbers come first;
  // ids equal in both keep the catalogue's order, which is why the sort must be stable.
  std::ranges::stable_sort(ids, {}, [](const std::string& id) {
    return std::pair(id.substr(0, id.find_first_of("0123456789")), id.size());
  });
  return ids;
}

// About the size at which the game shows it; backdrops at half of that.
int usual_size(std::string_view id) {
  if (id.starts_with("stage/") || id.starts_with("town/") || id.starts_with("title/")) return 360;
  if (id.starts_with("monster/") || id.starts_with("hero/")) return 140;
  return 80;
}

// The name that the game's tables give it, if any, over its id and its shape.
std::vector<std::string> captions(const std::string& id) {
  static const std::map<std::string, std::string> names = picture_names();
  const std::string* shape = Catalogue::shipped().entry(id)->find("shape");
  const auto name = names.find(id);
  if (name == names.end()) return {id, shape ? *shape : ""};
  // For an id without a slash, find gives npos, and adding 1 wraps it to 0, so the whole id is
  // kept.
  return {name->second, shape ? id.substr(id.find('/') + 1) + "  " + *shape : id};
}

// Lays pictures out in a grid of equal cells. At size 140 a cell is 148 by 182, so a sheet of 1500
// holds 10 columns and 8 rows, 80 entries. A size too large for one cell to fit still gets one
// column and one row.
class Sheet {
 public:
  explicit Sheet(int size)
      : size_(size),
        cell_width_(std::max(size + kGap, kNarrowestCell)),
        cell_height_(size + kCaptionHeight),
        columns_(std::max(kSheetSide / cell_width_, 1)) {}

  int capacity() const { return columns_ * std::max(kSheetSide / cell_height_, 1); }

  // Expects at least one id and at most capacity() of them: it does not page, and more ids would
  // only make the sheet taller. A last row that is part full still counts as a row, and fewer ids
  // than columns make the sheet narrower.
  Image draw(std::span<const std::string> ids) const {
    const int count = static_cast<int>(ids.size()), rows = (count + columns_ - 1) / columns_;
    Image sheet = filled_image(std::min(count, columns_) * cell_width_, rows * cell_height_ + kGap, kPanel);
    for (int i = 0; i < count; ++i) {
      draw_cell(sheet, ids[i], i % columns_ * cell_width_ + cell_width_ / 2, i / columns_ * cell_height_ + kGap);
    }
    return sheet;
  }

 private:
  void draw_cell(Image& sheet, const std::string& id, int centre, int top) const {
    const Sprite sprite = Sprite::named(id);
    // The longer side becomes size_ and the other follows the aspect, width over height: at size
    // 140, an aspect of 2 gives 140 by 70 and one of 0.5 gives 70 by 140.
    const Image picture = sprite.rasterise(static_cast<int>(size_ * std::min(sprite.aspect(), 1.f)),
                                           static_cast<int>(size_ / std::max(sprite.aspect(), 1.f)));
    // Pictures stand on the bottom edge of their square, so that low ones sit right above their
    // captions.
    paste(sheet, picture, centre - picture.width / 2, top + size_ - picture.height);
    int y = top + size_;
    for (const std::string& text : captions(id)) {
      Image line =
          draw_text(wrap_text(text, kCaptionSize, 1000), Align::kCentre, {y == top + size_ ? kText : kDimText}, 1);
      // A long caption is squeezed in width alone, so it stays off its neighbours and keeps its
      // line height.
      if (line.width > cell_width_ - kGap) line = stretch(line, cell_width_ - kGap, line.height);
      paste(sheet, line, centre - line.width / 2, y);
      y += kCaptionPitch;
    }
  }

  // The order matters: members are initialised as declared, and columns_ is computed from
  // cell_width_.
  int size_, cell_width_, cell_height_, columns_;
};

void write_sheet(const std::string& prefix, const std::string& output, int page, int size) {
  const std::vector<std::string> ids = ids_starting_with(prefix);
  if (ids.empty()) throw std::runtime_error(fmt::format("no id starts with '{}'", prefix));
  // Without a given size, the first id sets the size for the whole sheet, even if the prefix spans
  // several kinds.
  const Sheet sheet(size > 0 ? size : usual_size(ids.front()));
  const int count = static_cast<int>(ids.size()), pages = (count + sheet.capacity() - 1) / sheet.capacity();
  // Past the last page, first would lie beyond the ids and subspan would be undefined. With 100
  // ids and a capacity of 80, page 2 starts at 80 and takes the remaining 20.
  if (page > pages) throw std::runtime_error(fmt::format("the last page is {}", pages));
  const int first = (page - 1) * sheet.capacity();
  save_png(sheet.draw(std::span(ids).subspan(first, std::min(sheet.capacity(), count - first))), output);
  fmt::print("{}: page {} of {}, {} entries in all\n", output, page, pages, count);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Draws the entries of the art catalogue side by side.");
  std::string prefix, output;
  int page = 1, size = 0;
  app.add_option("PREFIX", prefix, "The start of the ids to draw, such as item/")->required();
  app.add_option("OUT", output, "The PNG file to write")->required();
  app.add_option("--page", page, "Which sheet, if they need several")->check(CLI::PositiveNumber);
  // The range is checked only when the option is given, so the default 0 can stand for "not set".
  app.add_option("--size", size, "The longer side of each picture, in pixels")->check(CLI::Range(16, kSheetSide));
  CLI11_PARSE(app, argc, argv);
  try {
    write_sheet(prefix, output, page, size);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
