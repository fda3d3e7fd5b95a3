// Game state that can go back to how it started. The game's fields are plain inline variables; each header lists
// its own once, after declaring them, and the list keeps a copy of every initial value:
//
//   inline const bool kStageStateKept = keep_initial_values(STAGE_NO_GL, STAGE_SP_NO_GL, SLATE_FIELD_NAME);
//
// restore_initial_values() then puts every listed field back, as a new process would have it. Tests use it between
// cases, so that one test program can run whole, in any order.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

inline namespace engine {

namespace initial_values_detail {
void add(std::function<void()> restore);
}

template <class... Fields>
bool keep_initial_values(Fields&... fields) {
  auto keep_one = [](auto& field) {
    using Field = std::remove_reference_t<decltype(field)>;
    if constexpr (std::is_copy_assignable_v<Field> && std::is_copy_constructible_v<Field>)
      initial_values_detail::add([&field, initial = field] { field = initial; });
    else
      initial_values_detail::add([&field] { field = Field{}; });
  };
  (keep_one(fields), ...);
  return true;
}

// Every listed field back to its initial value, in the order in which they were listed.
void restore_initial_values();

}  // namespace engine
