// The markup files of assets/: the theme, and the pieces, templates and groups of nodes that each file offers.
// Expanding an element puts in its pieces, repeats, includes and styles, and leaves only the engine's own tags.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/xml.h"

inline namespace engine {

// One element becomes none, one or several.
std::vector<XmlElement> expand(const XmlElement& element);

const XmlElement* find_template_markup(std::string_view name);
std::vector<std::string> template_names();

// Null when the theme has none of that name.
const XmlElement* find_style(std::string_view name);
const XmlElement* find_theme_animation(std::string_view name);
const std::string* find_theme_color(std::string_view name);

// Throws for a group of nodes that nothing expanded so far has included.
void check_all_nodes_included();

// Adds a document as if it were a file of assets/.
void add_markup(XmlElement document);

}  // namespace engine
