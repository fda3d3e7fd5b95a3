// How a measuring process takes its figures and hands them to the bench: a line "name value" each.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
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

// Of a process that is not this one, in /proc/PID/stat: the fields after its name, which is in brackets.
inline double process_cpu_ms(pid_t process) {
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  const std::string line(std::istreambuf_iterator<char>(stat), {});
  const size_t name_end = line.rfind(')');
  if (name_end == std::string::npos) return 0;
  std::istringstream fields(line.substr(name_end + 2));
  std::string field;
  double user = 0, system = 0;
  for (int index = 3; index < 14 && fields >> field;) ++index;  // the state, the parent and so on, up to utime
  fields >> user >> system;
  return (user + system) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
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
