/*
 * Indexes catalogue documents by id and makes an Artwork for an entry when it is first asked for.
 * The three index maps hold pointers into documents_, and the artwork() overloads keep what they
 * make in two further maps. Each Artwork carries a closure that calls draw_entry later and refers
 * back to this Catalogue, which must therefore outlive it and stay at its address. Shape paths
 * come from a separate text file, found by offset.
 */
#include "engine/art/catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

#include "engine/art/drawing.h"
#include "engine/platform/paths.h"

inline namespace engine {
namespace {

// Removes and returns the text up to the separator.
std::string_view take_until(std::string_view& text, char separator) {
  const std::string_view head = text.substr(0, text.find(separator));
  // With no separator left, the head is the whole text, and the minimum keeps the removal within
  // it: "a b" leaves "b", then "b" leaves nothing.
  text.remove_prefix(std::min(head.size() + 1, text.size()));
  return head;
}

template <class Map>
typename Map::mapped_type value_or_empty(const Map& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

std::optional<Palette> parse_colors(std::string_view text) {
  Palette palette;
  // Runs at least once, so an empty text still goes through Color::parse. One trailing space is
  // ignored, but two spaces in a row give an empty colour to parse.
  do {
    const std::optional<Color> color = Color::parse(take_until(text, ' '));
    if (!color) return std::nullopt;
    palette.push_back(*color);
  } while (!text.empty());
  return palette;
}

// The build writes one line a shape: its name, a space, its path. Only where each path lies is kept: a path is read
// when its shape is first drawn, and the paths of all shapes would take a megabyte.
class ShapeFile {
 public:
  explicit ShapeFile(std::filesystem::path path) : path_(std::move(path)) {
    std::ifstream stream(path_, std::ios::binary);
    for (std::string line; std::getline(stream, line);) {
      const size_t space = line.find(' ');
      if (space == std::string::npos) continue;
      // Reads -1 once the last line ended without a newline. Otherwise it is just past the
      // newline: for a first line "ab M0" it is 6, so the path of length 2 starts at 6 - 1 - 2 =
      // 3.
      const auto end = static_cast<std::streamoff>(stream.tellg());
      const std::streamoff length = static_cast<std::streamoff>(line.size() - space - 1);
      // The line's own end, whether or not a newline followed it.
      const std::streamoff start =
          (end < 0 ? static_cast<std::streamoff>(std::filesystem::file_size(path_)) : end - 1) - length;
      places_.emplace(line.substr(0, space), Place{start, length});
    }
  }

  // Empty for an unknown name. Safe on any thread.
  std::string path(std::string_view name) const {
    const auto found = places_.find(name);
    if (found == places_.end()) return {};
    std::string text(found->second.length, '\0');
    // Each call opens its own stream, so threads share no read position.
    std::ifstream(path_, std::ios::binary).seekg(found->second.start).read(text.data(), std::ssize(text));
    return text;
  }

 private:
  struct Place {
    std::streamoff start = 0, length = 0;
  };

  std::filesystem::path path_;
  std::map<std::string, Place, std::less<>> places_;
};

Catalogue read_catalogue(const std::filesystem::path& folder) {
  // The set sorts the paths, as a directory is listed in no fixed order; of two equal ids, the
  // same one is then reported on every run.
  std::set<std::filesystem::path> files;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() == ".xml") files.insert(file.path());
  }
  Catalogue catalogue;
  for (const auto& file : files) catalogue.add(read_xml(file));
  return catalogue;
}

}  // namespace

std::string shape_path(std::string_view name) {
  static const ShapeFile shapes(generated_dir() / "shapes.txt");
  return shapes.path(name);
}

Catalogue& Catalogue::shipped() {
  static Catalogue catalogue = read_catalogue(assets_dir() / "art");
  return catalogue;
}

void Catalogue::add(XmlElement document) {
  if (document.tag != "catalogue") document.fail("the root must be <catalogue>");
  // The document is stored before it is indexed, since the maps point into it. A deque does not
  // move its elements when it grows at the end, so earlier pointers stay valid.
  for (const XmlElement& element : documents_.emplace_back(std::move(document)).children) {
    auto* index = element.tag == "art"       ? &entries_
                  : element.tag == "part"    ? &parts_
                  : element.tag == "palette" ? &palettes_
                                             : nullptr;
    if (!index) element.fail(fmt::format("unknown tag <{}>", element.tag));
    const std::string* id = element.find("id");
    if (!id) element.fail("'id' is missing");
    if (index == &palettes_ && !parse_colors(element.text)) element.fail("a palette is a list of colours");
    // An id must be unique within its own kind only: a part and a palette may share one.
    const auto [first, added] = index->emplace(*id, &element);
    if (!added)
      element.fail(fmt::format("'{}' is already defined at {}:{}", *id, *first->second->file, first->second->line));
  }
}

std::vector<std::string> Catalogue::ids() const {
  std::vector<std::string> ids;
  for (const auto& entry : entries_) ids.push_back(entry.first);
  return ids;
}

const XmlElement* Catalogue::entry(std::string_view id) const { return value_or_empty(entries_, id); }

const XmlElement* Catalogue::part(std::string_view id) const { return value_or_empty(parts_, id); }

std::optional<Palette> Catalogue::palette(std::string_view text) const {
  const XmlElement* named = value_or_empty(palettes_, text);
  // A palette's name wins over the same text read as colours.
  return parse_colors(named ? named->text : text);
}

const Artwork& Catalogue::artwork(std::string_view id) {
  // References handed out earlier stay valid, as a map does not move its values when others are
  // added.
  if (const auto drawn = drawn_entries_.find(id); drawn != drawn_entries_.end()) return drawn->second;
  const XmlElement* element = entry(id);
  if (!element) throw std::runtime_error(fmt::format("unknown picture '{}'", id));
  // The drawing is written where it is first rasterised, which may be on a thread that makes pictures side by side.
  const auto [width, height] = entry_size(*element);
  return drawn_entries_
      .try_emplace(
          std::string(id), width, height, [element, this] { return draw_entry(*element, *this); },
          element->find("size") != nullptr)
      .first->second;
}

const Artwork& Catalogue::artwork(std::string_view shape, std::string_view palette_text) {
  const std::string key = fmt::format("{} {}", shape, palette_text);
  if (const auto drawn = drawn_shapes_.find(key); drawn != drawn_shapes_.end()) return drawn->second;
  // Both names are checked now, so that a mistake surfaces in this call and not later, when the
  // drawing is written.
  if (shape_path(shape).empty()) throw std::runtime_error(fmt::format("unknown shape '{}'", shape));
  if (!palette(palette_text)) throw std::runtime_error(fmt::format("unknown palette '{}'", palette_text));
  const XmlElement element{.tag = "art",
                           .attributes = {{"shape", std::string(shape)}, {"palette", std::string(palette_text)}}};
  const auto [width, height] = entry_size(element);
  // The closure copies the element, which is local here; the other overload can keep a pointer, as
  // its element lives in documents_.
  return drawn_shapes_
      .try_emplace(
          key, width, height, [element, this] { return draw_entry(element, *this); }, false)
      .first->second;
}

}  // namespace engine
