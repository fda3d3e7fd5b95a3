/*
 * Parses with pugixml and copies the result into XmlElement trees, so that nothing refers to the
 * parser's document afterwards. Reading a file ends in parse_xml(), which converts the root and,
 * through recursion, its descendants. One LineCounter goes along and turns byte offsets into
 * lines, which relies on visiting elements in document order.
 */
#include "engine/base/xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

inline namespace engine {
namespace {

[[noreturn]] void fail_at(std::string_view file, int line, std::string_view message) {
  throw std::runtime_error(fmt::format("{}:{}: {}", file, line, message));
}

// Files are read on several threads at once as the game starts.
const std::string* keep_name(std::string name) {
  static std::mutex mutex;
  // A set's nodes never move, so pointers handed out earlier survive later insertions, and equal
  // names share one string.
  static std::set<std::string> names;
  const std::scoped_lock lock(mutex);
  return &*names.insert(std::move(name)).first;
}

// Turns offsets into line numbers in one pass; offsets must be asked for in rising order.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : rest_(text) {}

  int line_at(ptrdiff_t offset) {
    // Only the stretch since the last call is counted. In "a\nb\nc", offset 2 passes one line end
    // and gives 2; offset 4 then passes one more and gives 3.
    const std::string_view passed = rest_.substr(0, offset - offset_);
    line_ += static_cast<int>(std::ranges::count(passed, '\n'));
    rest_.remove_prefix(passed.size());
    offset_ = offset;
    return line_;
  }

 private:
  std::string_view rest_;
  ptrdiff_t offset_ = 0;
  int line_ = 1;
};

XmlElement convert(pugi::xml_node node, const std::string* file, LineCounter& lines) {
  // The line is asked for before the children are visited, which keeps the offsets rising.
  XmlElement element{.tag = node.name(), .file = file, .line = lines.line_at(node.offset_debug())};
  for (pugi::xml_attribute attribute : node.attributes()) {
    // pugixml accepts repeated attributes, so they are refused here, with the element's line.
    if (element.find(attribute.name())) element.fail(fmt::format("attribute '{}' is given twice", attribute.name()));
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) {
      element.children.push_back(convert(child, file, lines));
    } else {
      // Pieces around child elements run together: "a <b/> c" gives "ac", as each piece is trimmed
      // by itself.
      element.text += child.value();
    }
  }
  return element;
}

}  // namespace

const std::string* XmlElement::find(std::string_view attribute) const {
  for (const auto& [name, value] : attributes) {
    if (name == attribute) return &value;
  }
  return nullptr;
}

// An element built without a file reports "?" in its place.
void XmlElement::fail(std::string_view message) const { fail_at(file ? *file : "?", line, message); }

XmlElement read_xml(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
  std::ostringstream text;
  text << file.rdbuf();
  return parse_xml(text.view(), path.string());
}

XmlElement parse_xml(std::string_view text, std::string name) {
  pugi::xml_document document;
  LineCounter lines(text);
  const pugi::xml_parse_result result = document.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
  // fail_at() throws, so the counter has not moved when convert() starts with it.
  if (!result) fail_at(name, lines.line_at(result.offset), result.description());
  return convert(document.document_element(), keep_name(std::move(name)), lines);
}

}  // namespace engine
