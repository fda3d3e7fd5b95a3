/*
 * Draws come from one 64-bit state that each call of next() advances, so the seed and the order of
 * calls fix every result.
 */
#include "engine/base/random.h"

#include "engine/base/initial_values.h"

inline namespace engine {

Random::Random(uint64_t seed) : state_(seed) {}

void Random::seed(uint64_t value) { state_ = value; }

// SplitMix64. The standard distributions differ between libraries, which would break replays.
uint64_t Random::next() {
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int64_t Random::below64(int64_t low, int64_t high) {
  // Keeps the remainder below from dividing by zero, and uses up no draw.
  if (low == high) return low;
  const auto from = static_cast<uint64_t>(low);
  const auto to = static_cast<uint64_t>(high);
  // Unsigned arithmetic lets the span exceed the signed range. Bounds 5 and 2 give 5 - (0 to 2),
  // thus 5, 4 or 3.
  return static_cast<int64_t>(low < high ? from + next() % (to - from) : from - next() % (from - to));
}

float Random::real(float low, float high) {
  // A float holds 24-bit whole numbers exactly, so the share can be exactly 0 or 1.
  constexpr uint64_t kSteps = (1 << 24) - 1;
  const float share = static_cast<float>(next() & kSteps) / static_cast<float>(kSteps);
  return low + (high - low) * share;
}

Random& rng() {
  static Random source;
  [[maybe_unused]] static const bool kSeedKept = keep_initial_values(source);
  return source;
}

}  // namespace engine
