// Runs one piece of a round in a process of its own, so that a crash or a sanitizer's report ends only that piece
// and the round can tell what happened.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

struct Outcome {
  enum class Kind { kFinished, kFinding, kCrashed };
  Kind kind = Kind::kFinished;
  std::string report;  // what the piece found, or how the process ended and the end of its log

  bool ok() const { return kind == Kind::kFinished; }
};

// `body` gives nothing when all went well, else what it found. Its standard error goes to `log`, replaced.
Outcome run_apart(const std::function<std::string()>& body, const std::filesystem::path& log);

// The last lines of a text file, for a report.
std::string last_lines(const std::filesystem::path& file, int count);

// The kind of a finding and its report, as a round prints them.
void print_outcome(const Outcome& outcome);
