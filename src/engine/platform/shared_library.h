// A shared library opened by its name on first use, for one that a launch should not wait for, or that a game may
// never need: its functions are looked up one by one, and it stays open for the rest of the run.
#pragma once

#include <string>

inline namespace engine {

class SharedLibrary {
 public:
  // Both throw std::runtime_error, naming the library or the function that is missing.
  explicit SharedLibrary(std::string name);

  // The library's function of this name, as the function pointer that it is given to:
  //   decltype(&curl_easy_init) easy_init = library.function("curl_easy_init");
  auto function(const char* name) const { return Address{address_of(name)}; }

 private:
  struct Address {
    void* address;
    template <class Function>
    operator Function*() const {
      return reinterpret_cast<Function*>(address);
    }
  };

  void* address_of(const char* name) const;

  std::string name_;
  void* handle_ = nullptr;
};

// A table of one library's functions, each a member looked up as it is made, with the library first:
//   struct Curl { SharedLibrary library{"libcurl.so.4"}; decltype(&curl_easy_init) easy_init = ...; };
// It is made on first use and kept for the rest of the run. Throws std::runtime_error while the library or one of its
// functions cannot be found, and tries again at the next call.
template <class Functions>
const Functions& opened() {
  static const Functions functions;
  return functions;
}

}  // namespace engine
