// Turns an entry of the art catalogue, a single shape or a pile of layers, into one SVG drawing.
#pragma once

#include <string>
#include <utility>

#include "engine/base/xml.h"

inline namespace engine {

class Catalogue;

// Its canvas, in its own units: width and height.
std::pair<float, float> entry_size(const XmlElement& entry);

// The elements of its drawing. Both throw std::runtime_error with the file and line of a mistake.
std::string draw_entry(const XmlElement& entry, const Catalogue& catalogue);

}  // namespace engine
