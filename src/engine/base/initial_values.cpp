/*
 * Collects restore callbacks and runs them in order.
 */
#include "engine/base/initial_values.h"

#include <vector>

inline namespace engine {
namespace {

std::vector<std::function<void()>>& restores() {
  // Built on first use, since add() may run during other files' static initialisation.
  static std::vector<std::function<void()>> list;
  return list;
}

}  // namespace

void initial_values_detail::add(std::function<void()> restore) { restores().push_back(std::move(restore)); }

void restore_initial_values() {
  for (auto& restore : restores()) restore();
}

}  // namespace engine
