/*
 * Keeps two tables by name, one of component types and one of plain functions, and turns markup
 * text into field values. Both lookups give null for an unknown name. The setters made in the
 * header go through read_field, which throws on text of the wrong kind and leaves the field as it
 * was.
 */
#include "engine/scene/registry.h"

#include <stdexcept>

#include "engine/base/number_format.h"

inline namespace engine {
namespace {

// Functions, because components register while statics are being initialised.
std::map<std::string, ComponentType, std::less<>>& component_types() {
  static std::map<std::string, ComponentType, std::less<>> types;
  return types;
}

std::map<std::string, FunctionHandler, std::less<>>& function_handlers() {
  static std::map<std::string, FunctionHandler, std::less<>> handlers;
  return handlers;
}

template <class T>
T require(std::optional<T> value, const std::string& text) {
  if (!value) throw std::runtime_error("\"" + text + "\" is not a number of the kind wanted");
  return *value;
}

}  // namespace

ComponentType& add_component_type(std::string name) {
  // The key is a copy, so `name` is still whole for the message and the move below. A map does not
  // move its entries, so the pointer that component<T> keeps to this one outlasts later
  // registrations.
  const auto [entry, is_new] = component_types().try_emplace(name);
  if (!is_new) throw std::logic_error("two components are registered as " + name);
  entry->second.name = std::move(name);
  return entry->second;
}

const ComponentType* find_component_type(std::string_view name) {
  const auto entry = component_types().find(name);
  return entry == component_types().end() ? nullptr : &entry->second;
}

bool handler(std::string full_name, FunctionHandler function) {
  // A second function under a taken name is dropped and the result is false, whereas a repeated
  // component throws.
  return function_handlers().emplace(std::move(full_name), function).second;
}

FunctionHandler find_function_handler(std::string_view full_name) {
  const auto entry = function_handlers().find(full_name);
  return entry == function_handlers().end() ? nullptr : entry->second;
}

void read_field(const std::string& text, int& field) { field = require(parse_int(text), text); }

void read_field(const std::string& text, int64_t& field) { field = require(parse_long(text), text); }

void read_field(const std::string& text, float& field) { field = require(parse_float(text), text); }

void read_field(const std::string& text, bool& field) {
  if (text != "true" && text != "false") throw std::runtime_error("\"" + text + "\" is neither true nor false");
  field = text == "true";
}

void read_field(const std::string& text, std::string& field) { field = text; }

}  // namespace engine
