#include "engine/scene/routine.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/scene/frame.h"
#include "engine/scene/lifecycle.h"

inline namespace engine {
namespace {

struct Task {
  const Component* owner;  // null once the task is over or dropped
  Routine routine;
  Routine::Progress progress;
  uint64_t started_in;
};

std::vector<std::unique_ptr<Task>> tasks;
uint64_t pass = 0;

void step(Task& task) {
  const Node& node = task.owner->node();
  task.progress.resume_at.resume();
  if (!task.routine.handle().done()) return;
  task.owner = nullptr;
  if (const auto error = task.routine.handle().promise().error) guarded(&node, [&] { std::rethrow_exception(error); });
}

Routine call_later(float delay, std::function<void()> action) {
  co_await seconds(delay);
  action();
}

// Frame times are single precision, so a wait of whole frames could otherwise miss its frame by a hair.
Wait until_time(double (*clock)(), float delay) {
  return {[clock, end = clock() + delay - 1e-5] { return clock() >= end; }};
}

}  // namespace

Wait seconds(float game_seconds) { return until_time(game_time, game_seconds); }

Wait real_seconds(float seconds) { return until_time(real_time, seconds); }

Wait next_frame() {
  return {[] { return true; }};
}

Wait until(std::function<bool()> condition) { return {std::move(condition)}; }

void Component::start(Routine routine) {
  if (node_->destroyed()) return;
  if (!node_->active()) throw std::runtime_error("a routine cannot start on inactive \"" + node_->path() + "\"");
  Task& task = *tasks.emplace_back(new Task{this, std::move(routine), {}, pass});
  task.routine.handle().promise().progress = &task.progress;
  task.progress.resume_at = task.routine.handle();
  step(task);
}

void Component::after(float delay, std::function<void()> action) { start(call_later(delay, std::move(action))); }

void drop_routines(const Component& owner) {
  for (const auto& task : tasks) {
    if (task->owner == &owner) task->owner = nullptr;
  }
}

void resume_routines() {
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    if (!task.owner || task.started_in == pass) continue;
    bool due = false;
    guarded(&task.owner->node(), [&] { due = task.progress.may_resume(); });
    if (due) step(task);
  }
  ++pass;

  // Freed outside the list, because a routine's locals may start or drop routines as they are destroyed.
  std::vector<std::unique_ptr<Task>> over;
  for (auto& task : tasks) {
    if (!task->owner) over.push_back(std::move(task));
  }
  if (!over.empty()) std::erase(tasks, nullptr);
}

}  // namespace engine
