// How a measuring process takes its figures and hands them to the bench: a line "name value" each.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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

// The X server draws what a program sends it, so its CPU counts with the program's. A local server keeps its process
// id in the lock file of its display; a remote one, or none, is 0.
inline pid_t display_server() {
  const char* display = std::getenv("DISPLAY");
  if (!display || display[0] != ':') return 0;
  std::ifstream lock("/tmp/.X" + std::to_string(std::atoi(display + 1)) + "-lock");
  pid_t server = 0;
  lock >> server;
  return server;
}

// Of a process that is not this one: the time that the scheduler ran each of its threads, to the nanosecond, in
// /proc/PID/task/*/schedstat. The ticks of /proc/PID/stat come in hundredths of a second, too coarse for a server that
// takes some 80 ms in a measurement.
inline double process_cpu_ms(pid_t process) {
  double total_ns = 0;
  std::error_code failed;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/task", failed)) {
    std::ifstream schedstat(task.path() / "schedstat");
    double ran_ns = 0;
    if (schedstat >> ran_ns) total_ns += ran_ns;
  }
  return total_ns / 1e6;
}

// The share of one core that the process, with the X server, has used since this was made.
class CpuMeter {
 public:
  double percent() const { return own_percent() + server_percent(); }
  double server_percent() const { return 100 * (server_cpu_ms() - server_cpu_) / (now_ms() - began_); }

 private:
  double own_percent() const { return 100 * (cpu_ms() - cpu_) / (now_ms() - began_); }

  static double cpu_ms() {
    const rusage usage = own_usage();
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  }

  double server_cpu_ms() const { return server_ ? process_cpu_ms(server_) : 0; }

  pid_t server_ = display_server();
  double began_ = now_ms(), cpu_ = cpu_ms(), server_cpu_ = server_cpu_ms();
};
