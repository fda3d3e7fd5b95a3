// A shared library opened by its name on first use, for one that a launch should not wait for, or that a game may
// never need: its functions are looked up one by one, and it stays open for the rest of the run.
#pragma once

#include <string>

inline namespace engine {

class SharedLibrary {
 public:
  // Both throw std::runtime_error, naming the library or the function that is missing.
  explicit SharedLibrary(std::string name);

  // Points `function` at the library's function of this name.
  template <class Function>
  void look_up(Function*& function, const char* name) const {
    function = reinterpret_cast<Function*>(address_of(name));
  }

 private:
  void* address_of(const char* name) const;

  std::string name_;
  void* handle_ = nullptr;
};

}  // namespace engine
