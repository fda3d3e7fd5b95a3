// A program that a test starts and talks to by lines. It is killed if it still runs when this goes.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

class ChildProcess {
 public:
  // The first argument is the program, by path or on the PATH. Its standard error is the test's.
  explicit ChildProcess(const std::vector<std::string>& arguments);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  pid_t id() const { return id_; }

  void write_line(const std::string& line);
  // Nothing once the program has closed its output.
  std::optional<std::string> read_line();

  void signal(int number) const;
  // Closes its input and waits. Gives its exit status, or 128 plus the signal that ended it.
  int finish();

 private:
  pid_t id_ = 0;
  FILE* input_ = nullptr;
  FILE* output_ = nullptr;
  std::optional<int> status_;
};
