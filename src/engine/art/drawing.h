// Turns an entry of the art catalogue, a single shape or a pile of layers, into one SVG drawing.
#pragma once

#include "engine/art/artwork.h"
#include "engine/base/xml.h"

inline namespace engine {

class Catalogue;

// Throws std::runtime_error with the file and line of a mistake.
Artwork draw_entry(const XmlElement& entry, const Catalogue& catalogue);

}  // namespace engine
