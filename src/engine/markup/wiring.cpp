/*
 * Collects the components that an element declares, with their field values, and turns them into
 * factories on a blueprint node. Declaring and wiring a button fill one list of scripts; finish
 * then hands the attributes still unread to them as fields, so it has to come last. A component's
 * handler looks for its instance only when it is called.
 */
#include "engine/markup/wiring.h"

#include "engine/base/text.h"

inline namespace engine {
namespace {

const ComponentType& require_type(const XmlElement& element, std::string_view name) {
  const ComponentType* type = find_component_type(name);
  if (!type) element.fail(fmt::format("unknown component \"{}\"", name));
  return *type;
}

// Starts at the button's own node and climbs through its parents; the first match wins.
Component& nearest(const Node& start, const ComponentType& type) {
  for (NodeRef node = start; node; node = node->parent()) {
    for (const auto& component : node->components()) {
      if (type.matches(*component)) return *component;
    }
  }
  throw std::runtime_error("the button has lost its " + type.name);
}

}  // namespace

void ScriptScope::declare(const std::string& type) { scripts_.push_back({&require_type(element_, type), {}}); }

void ScriptScope::declare_with_fields(Attributes& attributes) {
  const XmlElement& source = attributes.element();
  // The type is read first, so that it is not among the unread attributes set as fields below.
  scripts_.push_back({&require_type(source, attributes.text("type")), {}});
  for (const auto& [name, value] : attributes.take_unread()) set_field(scripts_.back(), source, name, value);
}

void ScriptScope::set_field(Script& script, const XmlElement& source, const std::string& name,
                            const std::string& value) {
  const auto field = script.type->fields.find(name);
  if (field == script.type->fields.end()) source.fail(fmt::format("{} has no field {}", script.type->name, name));
  const std::string& text = script.fields[name] = replace_all(value, "\\n", "\n");
  try {
    // Tries the value on a throwaway component, so a bad one fails here, with its place in the
    // markup, and not when a node is made.
    field->second(*script.type->create(), text);
  } catch (const std::runtime_error& error) {
    source.fail(fmt::format("{}: {}", name, error.what()));
  }
}

bool ScriptScope::declares(const ComponentType* type) const {
  return std::ranges::count(scripts_, type, &Script::type) > 0 || (outer_ && outer_->declares(type));
}

Button::Handler ScriptScope::wire_handler(const std::string& name) {
  if (const FunctionHandler function = find_function_handler(name)) return {name, [function](Node&) { function(); }};
  // The last colons split the name: "a::Shop::buy" gives the type "a::Shop" and the handler "buy".
  const size_t colons = name.rfind("::");
  const ComponentType* type = colons == name.npos ? nullptr : find_component_type(name.substr(0, colons));
  if (!type || !type->handlers.contains(name.substr(colons + 2)))
    element_.fail(fmt::format("unknown handler \"{}\"", name));
  // If neither this element nor an outer one declares the component, the button's element gets it,
  // so that nearest can find one.
  if (!declares(type)) scripts_.push_back({type, {}});
  return {name, [type, method = &type->handlers.at(name.substr(colons + 2))](Node& button) {
            (*method)(nearest(button, *type));
          }};
}

Button ScriptScope::wire_button(Attributes& attributes) {
  Button button;
  // Shared with the button, because finish adds the field values later.
  button.wiring = wiring_ = std::make_shared<Button::Wiring>();
  for (const std::string& name : attributes.words("on-tap")) wiring_->handlers.push_back(wire_handler(name));
  if (wiring_->handlers.empty()) element_.fail("a button needs on-tap");
  button.enabled = attributes.flag("enabled", true);
  button.closes = attributes.flag("closes");
  return button;
}

bool ScriptScope::finish(Attributes& attributes, Blueprint& node) {
  for (const auto& [name, value] : attributes.take_unread()) {
    bool taken = false;
    // One attribute sets the field on each script that has it.
    for (Script& script : scripts_) {
      if (!script.type->fields.contains(name)) continue;
      set_field(script, element_, name, value);
      taken = true;
    }
    if (!taken) element_.fail(fmt::format("<{}> has no attribute or field {}", element_.tag, name));
  }
  for (const Script& script : scripts_) {
    if (wiring_) wiring_->fields.insert(script.fields.begin(), script.fields.end());
    // The copied script frees the factory from this scope. Each call makes a new component, and
    // the field lookup needs no check because set_field has refused unknown names.
    node.components.emplace_back([script] {
      std::unique_ptr<Component> made = script.type->create();
      for (const auto& [name, value] : script.fields) script.type->fields.find(name)->second(*made, value);
      return made;
    });
  }
  return !scripts_.empty();
}

}  // namespace engine
