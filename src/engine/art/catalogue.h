// The art catalogue: the entries, shared parts and palettes of assets/art/*.xml, and the shapes of the icon set.
// An entry becomes a drawing when it is first asked for. assets/art/README.md describes the files.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/art/artwork.h"
#include "engine/base/color.h"
#include "engine/base/xml.h"

inline namespace engine {

// The colours of a gradient, top first.
using Palette = std::vector<Color>;

class Catalogue {
 public:
  // The game's own, read on first use.
  static Catalogue& shipped();

  // Takes in one <catalogue> document.
  void add(XmlElement document);

  std::vector<std::string> ids() const;

  // Null if there is none.
  const XmlElement* entry(std::string_view id) const;
  const XmlElement* part(std::string_view id) const;

  // By name, or written out as colours.
  std::optional<Palette> palette(std::string_view text) const;

  // These throw std::runtime_error: with file and line for a faulty entry, else naming what is unknown.
  const Artwork& artwork(std::string_view id);
  const Artwork& artwork(std::string_view shape, std::string_view palette);

 private:
  template <class Value>
  using ByName = std::map<std::string, Value, std::less<>>;

  std::deque<XmlElement> documents_;
  ByName<const XmlElement*> entries_, parts_, palettes_;
  ByName<Artwork> drawn_entries_, drawn_shapes_;
};

// The SVG path of a shape that the build extracted, on a canvas of 512; empty for any other name.
std::string shape_path(std::string_view name);

}  // namespace engine
