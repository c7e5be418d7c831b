/*
 * Keeps delayed calls and routines in two lists and runs those that are due at two points of the
 * frame. run_timers fires delayed calls and then resumes waiting routines; run_end_of_frame
 * resumes only those waiting for that point. Code being run may add, cancel or stop entries, so
 * these are only marked at first and removed once no loop or resume still relies on them. The
 * scheduler owns every coroutine handle it has taken over and destroys it in sweep or in its
 * destructor.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/system.h"
#include "engine/core/world.h"

namespace eng {
namespace {
// Frames of 1/60 s never add up exactly to whole seconds in binary.
constexpr double kEpsilon = 1e-6;
}  // namespace

namespace detail {
double world_time(const World* w) {
  return w ? w->time() : 0.0;
}
long world_frame(const World* w) {
  return w ? w->frame_count() : 0;
}
}  // namespace detail

Scheduler::~Scheduler() {
  for (auto& t : tasks_)
    if (t->handle) t->handle.destroy();
}

// A negative delay counts as 0. A call made by an operation during run_timers waits for the next
// pass, even with no delay, because the due list is already fixed.
void Scheduler::invoke(Behaviour& owner, std::string op, double delay, double repeat) {
  calls_.push_back({Ref<Behaviour>(&owner), &owner, std::move(op),
                    world_.time() + std::max(0.0, delay), repeat, next_seq_++});
}

void Scheduler::cancel_invoke(const Behaviour& owner) {
  // The key is only compared, never dereferenced, so it still matches when the owner's lifetime
  // token has ended.
  for (auto& c : calls_)
    if (c.owner_key == &owner) c.cancelled = true;
}

void Scheduler::cancel_invoke(const Behaviour& owner, std::string_view op) {
  for (auto& c : calls_)
    if (c.owner_key == &owner && c.op == op) c.cancelled = true;
}

bool Scheduler::is_invoking(const Behaviour& owner, std::string_view op) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return !c.cancelled && c.owner_key == &owner && c.op == op && c.owner;
  });
}

RoutineId Scheduler::start(Behaviour& owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return 0;
  // Must be set before the first resume: the wait awaiters read the time and frame through it. The
  // body has not started yet, as a routine is created suspended.
  h.promise().world = &world_;
  auto task = std::make_unique<Task>(Task{next_id_++, Ref<Behaviour>(&owner), &owner, h});
  Task& ref = *task;
  tasks_.push_back(std::move(task));
  resume(ref);
  // Both values are read before the sweep, which may free the task. Until then the reference holds
  // even if the routine starts others, since the list stores pointers.
  const RoutineId id = ref.id;
  const bool finished = ref.stopped;
  if (running_ == 0) sweep();
  return finished ? 0 : id;
}

void Scheduler::stop(RoutineId id) {
  for (auto& t : tasks_)
    if (t->id == id) t->stopped = true;
  if (running_ == 0) sweep();
}

void Scheduler::stop_all(const Behaviour& owner) {
  for (auto& t : tasks_)
    if (t->owner_key == &owner) t->stopped = true;
  if (running_ == 0) sweep();
}

bool Scheduler::is_running(RoutineId id) const {
  return std::any_of(tasks_.begin(), tasks_.end(),
                     [&](const auto& t) { return t->id == id && !t->stopped; });
}

size_t Scheduler::routine_count() const {
  return std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->stopped; });
}

void Scheduler::forget(const Behaviour& owner) {
  cancel_invoke(owner);
  stop_all(owner);
}

void Scheduler::resume(Task& t) {
  ++running_;
  // Cleared so that an old wait cannot match again; the next co_await sets a new one.
  t.handle.promise().wait = WaitKind::None;
  t.handle.resume();
  if (t.handle.done()) t.stopped = true;
  --running_;
}

bool Scheduler::ready(const Task& t, bool end_of_frame) const {
  const auto& p = t.handle.promise();
  if (end_of_frame) return p.wait == WaitKind::EndOfFrame;
  switch (p.wait) {
    case WaitKind::Seconds:
      // A wait of 0.5 begun at 1.0 wakes at 1.5, and a clock showing 1.4999995 already counts as
      // there.
      return world_.time() + kEpsilon >= p.wake_time;
    case WaitKind::NextFrame:
      return world_.frame_count() >= p.wake_frame;
    case WaitKind::Until:
      return !p.condition || p.condition();
    default:
      return false;
  }
}

// Entries that are stopped, cancelled or without an owner are passed over, so they cannot keep the
// window awake. With nothing left the answer is infinity.
double Scheduler::next_due() const {
  double due = kNothingDue;
  for (const Call& c : calls_)
    if (!c.cancelled && c.owner) due = std::min(due, c.due);
  for (const auto& t : tasks_) {
    if (t->stopped || !t->owner) continue;
    const auto& p = t->handle.promise();
    // A condition may turn true in any frame; the others wait for the next.
    due = std::min(due, p.wait == WaitKind::Seconds ? p.wake_time : world_.time());
  }
  return due;
}

void Scheduler::run_timers() {
  // Delayed calls first, in the order they fall due (then the order they were made).
  std::vector<size_t> due;
  for (size_t i = 0; i < calls_.size(); ++i)
    if (!calls_[i].cancelled && calls_[i].due <= world_.time() + kEpsilon) due.push_back(i);
  std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due
                                          : calls_[a].seq < calls_[b].seq;
  });
  std::vector<uint64_t> done;
  for (size_t i : due) {
    // Copy what the call needs: the call may add calls and move the vector.
    Call c = calls_[i];
    // An operation run earlier in this pass may have cancelled this one.
    if (calls_[i].cancelled) continue;
    Behaviour* b = c.owner.get();
    if (!b) continue;
    if (c.repeat > 0) {
      // Rescheduled from the due time, not from now, so lateness does not add up: due at 2.0 with
      // rate 0.5 and run at 2.01, it is next due at 2.5. It runs once per pass, however far behind
      // it is.
      calls_[i].due += c.repeat;
    } else {
      calls_[i].cancelled = true;
    }
    if (!b->call(c.op))
      log::error("no operation '" + c.op + "' to call on '" + b->object().name() + "'");
  }
  // Erased only after the loop, because the due list holds indices into this vector.
  std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.owner; });

  // Routines started during the pass lie beyond n and have already run to their first wait. The
  // raised depth holds back sweeps, so indices below n stay valid.
  const size_t n = tasks_.size();
  ++running_;
  for (size_t i = 0; i < n; ++i) {
    Task& t = *tasks_[i];
    if (t.stopped) continue;
    if (!t.owner) {
      t.stopped = true;
      continue;
    }
    if (ready(t, false)) resume(t);
  }
  --running_;
  sweep();
}

void Scheduler::run_end_of_frame() {
  const size_t n = tasks_.size();
  ++running_;
  for (size_t i = 0; i < n; ++i) {
    Task& t = *tasks_[i];
    if (!t.stopped && t.owner && ready(t, true)) resume(t);
  }
  --running_;
  sweep();
}

void Scheduler::sweep() {
  std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) {
    if (!t->stopped) return false;
    // Destroying the handle frees the coroutine's frame and the locals in it, which must not
    // happen while it is running.
    t->handle.destroy();
    return true;
  });
}

}  // namespace eng
