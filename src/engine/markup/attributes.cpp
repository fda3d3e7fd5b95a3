/*
 * Looks up an element's attributes by name and turns their text into numbers, colours, words or an
 * index among options. The typed readers go through find, which ticks the attribute off in a list
 * parallel to the element's own; an absent one gives the caller's fallback or an empty result.
 * Text that does not parse ends in the element's fail. fail_on_unread turns whatever nobody asked
 * for into an error, so it has to come after the last reader.
 */
#include "engine/markup/attributes.h"

#include <charconv>

#include "engine/base/text.h"
#include "engine/markup/library.h"

inline namespace engine {

const std::string* Attributes::find(std::string_view name) {
  for (size_t i = 0; i < read_.size(); ++i) {
    if (element_->attributes[i].first != name) continue;
    // Only the first attribute of a name is ticked off; a second one of that name stays unread.
    read_[i] = true;
    return &element_->attributes[i].second;
  }
  return nullptr;
}

std::string Attributes::text(std::string_view name, std::string_view fallback) {
  const std::string* value = find(name);
  return value ? *value : std::string(fallback);
}

std::vector<std::string> Attributes::words(std::string_view name) {
  const std::string* value = find(name);
  if (!value) return {};
  std::vector<std::string> found = split(*value, ' ');
  std::erase(found, "");
  return found;
}

float Attributes::to_number(std::string_view text) const {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be the number: "12px" stops at the "p", and an empty text or a leading
  // blank fails at once.
  if (error != std::errc() || end != text.data() + text.size())
    element_->fail(fmt::format("\"{}\" is not a number", text));
  return value;
}

float Attributes::number(std::string_view name, float fallback) {
  const std::string* value = find(name);
  return value ? to_number(*value) : fallback;
}

bool Attributes::flag(std::string_view name, bool fallback) { return choice(name, {"false", "true"}, fallback) == 1; }

Color Attributes::to_color(std::string_view text) const {
  if (text == "none") return {0, 0, 0, 0};
  const std::string* named = find_theme_color(text);
  const std::optional<Color> color = Color::parse(named ? *named : text);
  // Relies on fail not returning, since the empty optional would be dereferenced next.
  if (!color) element_->fail(fmt::format("unknown colour \"{}\"", text));
  return *color;
}

Color Attributes::color(std::string_view name, Color fallback) {
  const std::string* value = find(name);
  return value ? to_color(*value) : fallback;
}

int Attributes::choice(std::string_view name, std::initializer_list<std::string_view> options, int fallback) {
  const std::string* value = find(name);
  if (!value) return fallback;
  const auto found = std::ranges::find(options, *value);
  if (found == options.end())
    element_->fail(fmt::format("{} is one of {}, not \"{}\"", name, join(options, ", "), *value));
  return static_cast<int>(found - options.begin());
}

std::vector<std::pair<std::string, std::string>> Attributes::take_unread() {
  std::vector<std::pair<std::string, std::string>> unread;
  for (size_t i = 0; i < read_.size(); ++i) {
    if (!read_[i]) unread.push_back(element_->attributes[i]);
    // Ticked off here too, so that a second call returns nothing.
    read_[i] = true;
  }
  return unread;
}

void Attributes::fail_on_unread() {
  for (const auto& [name, value] : take_unread())
    element_->fail(fmt::format("<{}> has no attribute {}", element_->tag, name));
}

}  // namespace engine
