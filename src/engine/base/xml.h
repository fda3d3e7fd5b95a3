// XML documents read into plain trees. Every element knows where it was written, so that whoever interprets a
// document can report a mistake with its file and line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline namespace engine {

struct XmlElement {
  std::string tag;
  std::vector<std::pair<std::string, std::string>> attributes;  // In the order written.
  std::string text;                                             // The character data, trimmed.
  std::vector<XmlElement> children;
  const std::string* file = nullptr;  // Valid for the life of the program.
  int line = 0;

  // The attribute's value, or null.
  const std::string* find(std::string_view attribute) const;

  // Throws std::runtime_error "file:line: message".
  [[noreturn]] void fail(std::string_view message) const;
};

// The root element. Both throw std::runtime_error, with file and line, on a malformed document.
XmlElement read_xml(const std::filesystem::path& path);
XmlElement parse_xml(std::string_view text, std::string name);

}  // namespace engine
