// Makes a component, its fields and its handlers known to markup. Register beside the code:
//
//   const auto kRegistered = component<TipsOBJScript>("TipsOBJScript")
//                                .field("TipsNO", &TipsOBJScript::TipsNO)
//                                .handler("TipsClick", &TipsOBJScript::TipsClick);
//
// A plain function becomes a handler with handler("ContinueObject::PMOVE_R", ContinueObject::PMOVE_R).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/component.h"

inline namespace engine {

struct ComponentType {
  std::string name;
  std::unique_ptr<Component> (*create)() = nullptr;
  bool (*matches)(const Component&) = nullptr;
  // A setter throws when the text is not of its field's type.
  std::map<std::string, std::function<void(Component&, const std::string&)>, std::less<>> fields;
  std::map<std::string, std::function<void(Component&)>, std::less<>> handlers;
};

ComponentType& add_component_type(std::string name);
const ComponentType* find_component_type(std::string_view name);

using FunctionHandler = void (*)();
bool handler(std::string full_name, FunctionHandler function);
FunctionHandler find_function_handler(std::string_view full_name);

void read_field(const std::string& text, int& field);
void read_field(const std::string& text, int64_t& field);
void read_field(const std::string& text, float& field);
void read_field(const std::string& text, bool& field);
void read_field(const std::string& text, std::string& field);

template <class Enum>
requires std::is_enum_v<Enum>
void read_field(const std::string& text, Enum& field) {
  int number = 0;
  read_field(text, number);
  field = static_cast<Enum>(number);
}

template <class T>
class component {
 public:
  explicit component(std::string name) : type_(&add_component_type(std::move(name))) {
    type_->create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    type_->matches = [](const Component& other) { return dynamic_cast<const T*>(&other) != nullptr; };
  }

  template <class Member>
  component field(const char* name, Member member) {
    type_->fields[name] = [member](Component& self, const std::string& text) {
      read_field(text, static_cast<T&>(self).*member);
    };
    return *this;
  }

  // A method without arguments, or a lambda that takes the component.
  template <class Method>
  component handler(const char* name, Method method) {
    static_assert(std::is_void_v<std::invoke_result_t<Method, T&>>, "a handler returns nothing; start() a routine");
    type_->handlers[name] = [method](Component& self) { std::invoke(method, static_cast<T&>(self)); };
    return *this;
  }

 private:
  ComponentType* type_;
};

}  // namespace engine
