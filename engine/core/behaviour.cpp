/*
 * Lets a behaviour publish operations by name, and forwards its timers and routines to the world's
 * scheduler. The expose variants end in expose_arg, which stores operations in one form taking an
 * Arg; call then finds them by name. The world and its scheduler are reached through object_, so
 * the timer and routine methods need the behaviour attached to an object first.
 */
#include "engine/core/behaviour.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace eng {

World& Behaviour::world() const {
  return object_->world();
}

void Behaviour::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Without an object there is no world to tell, so only the flag is kept.
  if (object_) world().behaviour_switched(*this);
}

void Behaviour::expose(std::string name, std::function<void()> fn) {
  expose_arg(std::move(name), [fn = std::move(fn)](const Arg&) { fn(); });
}

void Behaviour::expose_int(std::string name, std::function<void(int)> fn) {
  // arg_int converts what the caller passed: a float 2.7 arrives as 2, and a string or no argument
  // as 0.
  expose_arg(std::move(name), [fn = std::move(fn)](const Arg& a) { fn(arg_int(a)); });
}

void Behaviour::expose_arg(std::string name, std::function<void(const Arg&)> fn) {
  // Exposing a name again replaces its function in place, so names stay unique and call can stop
  // at the first match.
  for (auto& op : operations_)
    if (op.name == name) {
      op.fn = std::move(fn);
      return;
    }
  operations_.push_back({std::move(name), std::move(fn)});
}

bool Behaviour::has_operation(std::string_view name) const {
  return std::any_of(operations_.begin(), operations_.end(),
                     [&](const Operation& op) { return op.name == name; });
}

bool Behaviour::call(std::string_view name, const Arg& arg) {
  for (auto& op : operations_)
    if (op.name == name) {
      auto fn = op.fn;  // the operation may re-expose itself
      fn(arg);
      return true;
    }
  return false;
}

std::vector<std::string> Behaviour::operation_names() const {
  std::vector<std::string> names;
  for (auto& op : operations_) names.push_back(op.name);
  return names;
}

void Behaviour::invoke(std::string op, double delay) {
  world().scheduler().invoke(*this, std::move(op), delay);
}

void Behaviour::invoke_repeating(std::string op, double delay, double rate) {
  world().scheduler().invoke(*this, std::move(op), delay, rate);
}

void Behaviour::cancel_invoke() {
  world().scheduler().cancel_invoke(*this);
}

void Behaviour::cancel_invoke(std::string_view op) {
  world().scheduler().cancel_invoke(*this, op);
}

bool Behaviour::is_invoking(std::string_view op) const {
  return world().scheduler().is_invoking(*this, op);
}

RoutineId Behaviour::start_routine(Routine r) {
  // A routine refused here does not reach the scheduler, and the caller gets 0 in place of an id.
  if (destroyed_ || !object_->active()) {
    log::error("routine not started: object '" + object_->name() + "' is inactive");
    return 0;
  }
  return world().scheduler().start(*this, std::move(r));
}

void Behaviour::stop_routine(RoutineId id) {
  world().scheduler().stop(id);
}

void Behaviour::stop_all_routines() {
  world().scheduler().stop_all(*this);
}

}  // namespace eng
