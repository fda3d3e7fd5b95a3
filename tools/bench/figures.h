// How a measuring process takes its figures and hands them to the bench: a line "name value" each.
#pragma once

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

inline constexpr double kMeasuredSeconds = 6;

inline void report(const char* name, double value) {
  std::printf("%s %.6f\n", name, value);
  std::fflush(stdout);
}

// On a clock that all processes share.
inline double now_ms() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline rusage own_usage() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage;
}

inline double peak_megabytes() { return static_cast<double>(own_usage().ru_maxrss) / 1024; }

// The share of one core that the process has used since this was made.
class CpuMeter {
 public:
  double percent() const { return 100 * (cpu_ms() - cpu_) / (now_ms() - began_); }

 private:
  static double cpu_ms() {
    const rusage usage = own_usage();
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  }

  double began_ = now_ms(), cpu_ = cpu_ms();
};
