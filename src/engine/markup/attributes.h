// Reads an element's attributes as typed values and remembers which were read, so that the rest can be reported.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/xml.h"

inline namespace engine {

class Attributes {
 public:
  explicit Attributes(const XmlElement& element) : element_(&element), read_(element.attributes.size()) {}

  const XmlElement& element() const { return *element_; }
  bool has(std::string_view name) const { return element_->find(name) != nullptr; }

  const std::string* find(std::string_view name);
  std::string text(std::string_view name, std::string_view fallback = {});
  std::vector<std::string> words(std::string_view name);
  float number(std::string_view name, float fallback = 0);
  bool flag(std::string_view name, bool fallback = false);
  // A colour of the theme, "#RRGGBB", "#RRGGBBAA" or "none".
  Color color(std::string_view name, Color fallback);
  // The value's index among `options`.
  int choice(std::string_view name, std::initializer_list<std::string_view> options, int fallback);

  float to_number(std::string_view text) const;
  Color to_color(std::string_view text) const;

  std::vector<std::pair<std::string, std::string>> take_unread();
  void fail_on_unread();

 private:
  const XmlElement* element_;
  std::vector<bool> read_;
};

}  // namespace engine
