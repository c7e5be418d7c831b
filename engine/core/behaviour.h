#pragma once
// A behaviour is a piece of logic attached to an object. The engine calls its
// lifecycle hooks in the fixed frame order; its named operations are what
// buttons, delayed calls, messages and the automation console call.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/arg.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scheduler.h"

namespace eng {

class Object;
class World;

class Behaviour {
 public:
  Behaviour() = default;
  virtual ~Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;

  Object& object() const { return *object_; }
  World& world() const;
  Lifetime& lifetime() { return lifetime_; }

  // Own switch; the behaviour runs while it is on and its object is active.
  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool active_and_enabled() const { return live_; }

  // Named operations.
  void expose(std::string name, std::function<void()> fn);
  void expose_int(std::string name, std::function<void(int)> fn);
  void expose_arg(std::string name, std::function<void(const Arg&)> fn);
  bool has_operation(std::string_view name) const;
  // Calls the operation; false (and nothing happens) when there is none.
  bool call(std::string_view name, const Arg& arg = {});
  std::vector<std::string> operation_names() const;

  // Delayed calls by operation name.
  void invoke(std::string op, double delay);
  void invoke_repeating(std::string op, double delay, double rate);
  void cancel_invoke();
  void cancel_invoke(std::string_view op);
  bool is_invoking(std::string_view op) const;

  // Routines.
  RoutineId start_routine(Routine r);
  void stop_routine(RoutineId id);
  void stop_all_routines();

  // True while its own FixedUpdate, Update and LateUpdate would change
  // nothing, so an idle window need not wake for them; a behaviour without
  // such hooks of its own never keeps the window awake anyway.
  virtual bool idle() const { return false; }

 protected:
  friend class World;
  friend class Object;
  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  // These three note it when they run: the behaviour has no hook of its own,
  // and the world stops calling it and waking for it.
  virtual void fixed_update() { lacks_ |= kLacksFixedUpdate; }
  virtual void update() { lacks_ |= kLacksUpdate; }
  virtual void late_update() { lacks_ |= kLacksLateUpdate; }
  virtual void on_disable() {}
  virtual void on_destroy() {}

 private:
  enum : uint8_t { kLacksFixedUpdate = 1, kLacksUpdate = 2, kLacksLateUpdate = 4, kLacksAll = 7 };
  struct Operation {
    std::string name;
    std::function<void(const Arg&)> fn;
  };
  Object* object_ = nullptr;
  Lifetime lifetime_;
  std::vector<Operation> operations_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // on_enable ran and on_disable has not
  bool destroyed_ = false;
  bool start_queued_ = false;
  uint8_t lacks_ = 0;  // the per-frame hooks found to be the empty ones above
};

}  // namespace eng
