// Timed behaviour as a coroutine: a function that returns Routine and is handed to Component::start.
//
//   Routine Door::open_slowly() {
//     co_await seconds(0.5f);
//     const HttpReply reply = co_await http_get(url);
//     co_await another_routine();
//   }
//
// Take arguments by value, and never make a routine of a capturing lambda: neither outlives the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

inline namespace engine {

class Component;

// A wait that is over in the first later frame in which `is_over` says so.
struct Wait {
  std::function<bool()> is_over;

  bool done() const { return is_over(); }
  void take() const {}
};

Wait seconds(float game_seconds);
Wait real_seconds(float seconds);
Wait next_frame();
Wait until(std::function<bool()> condition);

class [[nodiscard]] Routine {
 public:
  // Where a started routine, with those that it awaits, stands.
  struct Progress {
    std::coroutine_handle<> resume_at;
    std::function<bool()> may_resume;
  };

  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Progress* progress = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    struct BackToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
    };

    struct Nested : std::suspend_always {
      Handle inner;

      Handle await_suspend(Handle self) {
        inner.promise().progress = self.promise().progress;
        inner.promise().caller = self;
        return inner;
      }
      void await_resume() const {
        if (inner.promise().error) std::rethrow_exception(inner.promise().error);
      }
    };

    template <class Pending>
    struct Polled : std::suspend_always {
      Pending* pending;

      void await_suspend(Handle self) {
        *self.promise().progress = {self, [waited = pending] { return waited->done(); }};
      }
      auto await_resume() { return pending->take(); }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    BackToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Nested await_transform(Routine&& inner) { return {{}, inner.handle_}; }

    // Anything with done() and take() can be awaited: a Wait, an HttpCall.
    template <class Pending>
    requires requires(Pending& pending) { pending.done(); }
    Polled<std::remove_reference_t<Pending>> await_transform(Pending&& pending) { return {{}, &pending}; }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle handle() const { return handle_; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Ends the component's routines; one that is running finishes its step first.
void drop_routines(const Component& owner);

// For the frame.
void resume_routines();

}  // namespace engine
