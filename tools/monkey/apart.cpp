/*
 * Forks a child to run the body and learns the result in two ways: the text of a finding comes
 * through a pipe, and the exit status tells whether the child finished, found something or
 * crashed. The child's standard error goes to the log, whose last lines become part of a crash
 * report.
 */
#include "monkey/apart.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>

namespace {

constexpr int kFoundSomething = 3;

// One write may take only part of the text, hence the loop. The child leaves by _exit(), which
// skips the exit handlers and static destructors it shares with the parent, so its buffers are
// flushed by hand first.
[[noreturn]] void finish_child(int write_end, const std::string& finding) {
  for (std::string_view left = finding; !left.empty();) {
    const ssize_t written = ::write(write_end, left.data(), left.size());
    if (written <= 0) break;
    left.remove_prefix(static_cast<size_t>(written));
  }
  std::fflush(nullptr);
  ::_exit(finding.empty() ? 0 : kFoundSomething);
}

}  // namespace

std::string last_lines(const std::filesystem::path& file, int count) {
  std::ifstream in(file);
  std::deque<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    lines.push_back(std::move(line));
    if (static_cast<int>(lines.size()) > count) lines.pop_front();
  }
  std::string text;
  for (const std::string& line : lines) text += "    " + line + "\n";
  return text;
}

Outcome run_apart(const std::function<std::string()>& body, const std::filesystem::path& log) {
  int ends[2];
  if (::pipe(ends) != 0) throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
  // Output still in a buffer would be copied by the fork and could be printed by both processes.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error(std::string("cannot fork: ") + std::strerror(errno));
  if (child == 0) {
    ::close(ends[0]);
    const int log_file = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (log_file >= 0) ::dup2(log_file, STDERR_FILENO);
    std::string finding;
    try {
      finding = body();
    } catch (const std::exception& error) {
      finding = error.what();
      // An empty finding means success, so an exception without a message needs some text to count
      // as one.
      if (finding.empty()) finding = "an exception without a message";
    }
    finish_child(ends[1], finding);
  }
  ::close(ends[1]);
  std::string finding;
  char chunk[4096];
  // Read to the end before waiting for the child: a finding larger than the pipe holds would
  // otherwise block the child's write while the parent waits for its exit.
  for (ssize_t count; (count = ::read(ends[0], chunk, sizeof chunk)) != 0;) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) break;
    finding.append(chunk, static_cast<size_t>(count));
  }
  ::close(ends[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  if (WIFEXITED(status) && WEXITSTATUS(status) == kFoundSomething) return {Outcome::Kind::kFinding, finding};
  const std::string how =
      WIFSIGNALED(status) ? fmt::format("was ended by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)))
                          : fmt::format("exited with status {}", WEXITSTATUS(status));
  return {Outcome::Kind::kCrashed, fmt::format("the game {}; the end of its log:\n{}", how, last_lines(log, 40))};
}

void print_outcome(const Outcome& outcome) {
  fmt::print("  {}\n", outcome.kind == Outcome::Kind::kCrashed ? "a crash" : "a fault");
  fmt::print("  {}\n", outcome.report);
}
