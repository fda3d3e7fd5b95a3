// An open file of the operating system, closed when its owner goes.
#pragma once

#include <unistd.h>

#include <utility>

inline namespace engine {

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) ::close(number_);
  }

  int get() const { return number_; }
  // For the caller who must know whether closing worked.
  int release() { return std::exchange(number_, -1); }

 private:
  int number_;
};

}  // namespace engine
