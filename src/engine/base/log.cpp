/*
 * Drops lines below a threshold and passes the rest to one spdlog logger, which is built at the
 * first line that gets through.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

inline namespace engine {
namespace {

LogLevel lowest_level = LogLevel::kInfo;

spdlog::logger& logger() {
  static spdlog::logger instance = [] {
    spdlog::logger made("orvane", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made.set_pattern("%T %l: %v");
    return made;
  }();
  return instance;
}

}  // namespace

void log_line(LogLevel level, std::string_view text) {
  // Indexed by LogLevel, so the order here must match that of the enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  if (level >= lowest_level) logger().log(kLevels[static_cast<int>(level)], text);
}

void set_log_level(LogLevel level) { lowest_level = level; }

}  // namespace engine
