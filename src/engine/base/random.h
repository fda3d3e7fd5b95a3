// The game's one source of chance. The same seed gives the same draws on every machine.
// Rules take a Random& so that a test can script the draws; windows and actors pass them rng().
#pragma once

#include <cstdint>

inline namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1);
  virtual ~Random() = default;

  void seed(uint64_t value);

  // A whole number from `low` up to but not including `high`; `low` when the two are equal.
  // With the bounds reversed it is from `low` down to but not including `high`.
  virtual int64_t below64(int64_t low, int64_t high);
  int below(int low, int high) { return static_cast<int>(below64(low, high)); }

  // A whole number from `low` to `high`, both included.
  int between(int low, int high) { return static_cast<int>(below64(low, int64_t{high} + 1)); }

  // A fractional number from `low` to `high`, both possible.
  virtual float real(float low, float high);

  // One entry of a list that is not empty.
  template <class List>
  auto& pick(List& list) {
    return list[below(0, static_cast<int>(list.size()))];
  }

 private:
  uint64_t next();

  uint64_t state_ = 0;
};

Random& rng();

}  // namespace engine
