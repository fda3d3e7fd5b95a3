/*
 * Gathers what the markup declares, as two sets of names. Each scene file and each known template
 * is expanded, then walked element by element down through the children. Because the results are
 * sets, a name met in several places counts once.
 */
#include "tour/markup_census.h"

#include "engine/base/text.h"
#include "engine/base/xml.h"
#include "engine/markup/library.h"
#include "engine/platform/paths.h"

namespace {

bool says_true(const XmlElement& element, std::string_view attribute) {
  const std::string* value = element.find(attribute);
  return value && *value == "true";
}

// Expanded markup, so pieces and styles have already said what each element is.
void count(const XmlElement& element, MarkupCensus& census) {
  const std::string* name = element.find("name");
  // Both attributes must read exactly "true". look_at_screen asks the same two traits of live
  // nodes, so declared and opened windows can be matched by name.
  if (name && says_true(element, "modal") && says_true(element, "dims")) census.windows.insert(*name);
  if (const std::string* wired = element.find("on-tap")) {
    // One on-tap can name several handlers, parted by spaces.
    for (const std::string& handler : split(*wired, ' ')) {
      if (!handler.empty()) census.handlers.insert(handler);
    }
  }
  for (const XmlElement& child : element.children) count(child, census);
}

void count_expanded(const XmlElement& element, MarkupCensus& census) {
  for (const XmlElement& each : expand(element)) count(each, census);
}

}  // namespace

MarkupCensus take_markup_census() {
  MarkupCensus census;
  for (const auto& scene : std::filesystem::directory_iterator(assets_dir() / "scenes")) {
    count_expanded(read_xml(scene.path()), census);
  }
  for (const std::string& name : template_names()) count_expanded(*find_template_markup(name), census);
  return census;
}
