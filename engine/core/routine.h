#pragma once
// Routines: C++20 coroutines that the scheduler resumes at points of the frame.
//   Routine Blink() { while (true) { co_await wait_seconds(0.5); Toggle(); } }
// A routine runs at once when started, up to its first wait, and dies with the
// behaviour that started it.
#include <coroutine>
#include <exception>
#include <functional>

namespace eng {

class World;

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Until };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double wake_time = 0;
    long wake_frame = 0;
    std::function<bool()> condition;
    World* world = nullptr;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = o.handle_;
      o.handle_ = nullptr;
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  // The scheduler takes the coroutine over.
  Handle release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  Handle handle_;
};

namespace detail {
double world_time(const World* w);
long world_frame(const World* w);

struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = kind;
    p.wake_time = detail::world_time(p.world) + seconds;
    p.wake_frame = detail::world_frame(p.world) + 1;
    p.condition = std::move(condition);
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resume once this much game time has passed (scaled by the world's time scale).
inline detail::WaitAwaiter wait_seconds(double s) {
  return {WaitKind::Seconds, s, {}};
}
// Resume in the next frame, after its updates.
inline detail::WaitAwaiter next_frame() {
  return {WaitKind::NextFrame, 0, {}};
}
// Resume in this frame after drawing.
inline detail::WaitAwaiter end_of_frame() {
  return {WaitKind::EndOfFrame, 0, {}};
}
// Resume in the first frame (from the next check on) in which the condition holds.
inline detail::WaitAwaiter wait_until(std::function<bool()> c) {
  return {WaitKind::Until, 0, std::move(c)};
}

}  // namespace eng
