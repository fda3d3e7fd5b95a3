// The log: one line a message, on standard error.
#pragma once

#include <fmt/format.h>

#include <string_view>

inline namespace engine {

enum class LogLevel { kInfo, kWarning, kError };

void log_line(LogLevel level, std::string_view text);

// Lines below this level are dropped.
void set_log_level(LogLevel level);

template <class... Args>
void log_info(fmt::format_string<Args...> format, Args&&... args) {
  log_line(LogLevel::kInfo, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void log_warning(fmt::format_string<Args...> format, Args&&... args) {
  log_line(LogLevel::kWarning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void log_error(fmt::format_string<Args...> format, Args&&... args) {
  log_line(LogLevel::kError, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
