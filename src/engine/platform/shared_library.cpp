/*
 * Wraps dlopen and dlsym, turning a null result from either into an exception.
 */
#include "engine/platform/shared_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <stdexcept>

inline namespace engine {

// name_ is declared before handle_, so it is already filled when dlopen reads it.
SharedLibrary::SharedLibrary(std::string name) : name_(std::move(name)), handle_(dlopen(name_.c_str(), RTLD_NOW)) {
  if (!handle_) throw std::runtime_error(fmt::format("cannot open {}: {}", name_, dlerror()));
}

void* SharedLibrary::address_of(const char* name) const {
  void* const address = dlsym(handle_, name);
  if (!address) throw std::runtime_error(fmt::format("{} has no {}", name_, name));
  return address;
}

}  // namespace engine
