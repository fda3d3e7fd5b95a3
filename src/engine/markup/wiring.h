// Inside the markup compiler: the game's components on one element, their fields, and a button's handlers.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/markup/attributes.h"
#include "engine/markup/blueprint.h"
#include "engine/scene/registry.h"
#include "engine/ui/widgets.h"

inline namespace engine {

class ScriptScope {
 public:
  ScriptScope(const XmlElement& element, const ScriptScope* outer) : element_(element), outer_(outer) {}

  // script="Type"
  void declare(const std::string& type);
  // <component type="Type" FIELD="value"/>
  void declare_with_fields(Attributes& attributes);

  // A handler's component is the one declared on the button or on an element around it; failing that, the button
  // gets one of its own.
  Button wire_button(Attributes& attributes);

  // Every attribute that is still unread must be a field of one of the components. True when there are any.
  bool finish(Attributes& attributes, Blueprint& node);

 private:
  struct Script {
    const ComponentType* type;
    std::map<std::string, std::string> fields;
  };

  bool declares(const ComponentType* type) const;
  Button::Handler wire_handler(const std::string& name);
  void set_field(Script& script, const XmlElement& source, const std::string& name, const std::string& value);

  const XmlElement& element_;
  const ScriptScope* outer_;
  std::vector<Script> scripts_;
  std::shared_ptr<Button::Wiring> wiring_;
};

}  // namespace engine
