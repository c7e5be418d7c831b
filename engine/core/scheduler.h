#pragma once
// Delayed calls of named operations and routines, both owned by a behaviour:
// they die with it (and routines also stop when its object is deactivated).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace eng {

class Behaviour;
class World;

using RoutineId = uint64_t;

class Scheduler {
 public:
  explicit Scheduler(World& world) : world_(world) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  void invoke(Behaviour& owner, std::string op, double delay, double repeat = 0);
  void cancel_invoke(const Behaviour& owner);
  void cancel_invoke(const Behaviour& owner, std::string_view op);
  bool is_invoking(const Behaviour& owner, std::string_view op) const;

  // Runs the routine up to its first wait; 0 when it finished at once.
  RoutineId start(Behaviour& owner, Routine routine);
  void stop(RoutineId id);
  void stop_all(const Behaviour& owner);
  bool is_running(RoutineId id) const;
  size_t routine_count() const;

  // Frame points: due delayed calls and timed routines, then the end of frame.
  void run_timers();
  void run_end_of_frame();
  // The game time of the first frame that may run a call or resume a routine.
  double next_due() const;
  // Forget everything a gone behaviour owned.
  void forget(const Behaviour& owner);

 private:
  struct Call {
    Ref<Behaviour> owner;
    const Behaviour* owner_key;
    std::string op;
    double due;
    double repeat;
    uint64_t seq;
    bool cancelled = false;
  };
  struct Task {
    RoutineId id;
    Ref<Behaviour> owner;
    const Behaviour* owner_key;
    Routine::Handle handle;
    bool stopped = false;
  };
  bool ready(const Task& t, bool end_of_frame) const;
  void resume(Task& t);
  void sweep();

  World& world_;
  std::vector<Call> calls_;
  std::vector<std::unique_ptr<Task>> tasks_;
  RoutineId next_id_ = 1;
  uint64_t next_seq_ = 1;
  int running_ = 0;  // nesting depth of resumes, so sweeps wait for the outermost
};

}  // namespace eng
