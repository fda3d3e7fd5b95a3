/*
 * Starts a program with its standard input and output joined to two pipes, and exchanges lines
 * with it through them. write_line flushes each line so that the program gets it at once, and
 * read_line blocks until a whole line or the end of output. finish closes the input, reaps the
 * process and keeps its status, which signal and later finish calls consult.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) {
  // Writing to a program that has ended is an error to report, not a reason to die.
  std::signal(SIGPIPE, SIG_IGN);
  int to_child[2], from_child[2];
  // Close-on-exec keeps the child from inheriting the test's own ends: holding the write end of
  // its own input, it would never see that input end. The copies made by dup2 below stay open.
  if (pipe2(to_child, O_CLOEXEC) != 0 || pipe2(from_child, O_CLOEXEC) != 0)
    throw std::runtime_error("cannot make a pipe");

  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, to_child[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, from_child[1], STDOUT_FILENO);
  const int failure = posix_spawnp(&id_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(to_child[0]);
  // While the test held this end too, read_line would never meet the end of output.
  close(from_child[1]);
  if (failure != 0) throw std::runtime_error("cannot start " + arguments[0]);
  input_ = fdopen(to_child[1], "w");
  output_ = fdopen(from_child[0], "r");
}

ChildProcess::~ChildProcess() {
  // Killing comes first because finish waits without a limit. Both do little if the test has
  // already called finish.
  signal(SIGKILL);
  finish();
  std::fclose(output_);
}

void ChildProcess::write_line(const std::string& line) {
  if (!input_) return;
  std::fputs((line + "\n").c_str(), input_);
  std::fflush(input_);
}

std::optional<std::string> ChildProcess::read_line() {
  std::string line;
  for (int letter; (letter = getc_unlocked(output_)) != '\n'; line += static_cast<char>(letter)) {
    if (letter == EOF) return std::nullopt;
  }
  return line;
}

void ChildProcess::signal(int number) const {
  // Once reaped, the id may belong to another process.
  if (!status_) kill(id_, number);
}

int ChildProcess::finish() {
  if (status_) return *status_;
  std::fclose(input_);
  input_ = nullptr;
  int status = 0;
  waitpid(id_, &status, 0);
  // An exit code of 3 gives 3; death by SIGKILL, signal 9, gives 137.
  return *(status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}
