/*
 * Runs the game world: it owns the objects, wakes and starts their behaviours, steps time and
 * removes what is finished. New objects wait in pending_ until commit_pending() wakes them through
 * refresh(), and enabling a behaviour queues its Start for run_starts(). frame() calls these in a
 * fixed order between the input, physics, update, timer and draw stages, so hooks find objects in
 * a settled state. Removal has two halves: collect() flags a whole subtree, then tear_down() runs
 * the closing hooks and frees it. next_due() and frames_until_due() read the same queues to tell
 * how long a window may sleep.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng {
namespace {
// The slack the timers allow: frames of 1/60 s never add up exactly to whole
// seconds in binary.
constexpr double kSlack = 1e-6;
}  // namespace

// Scene ids start at 1 because apply_scene_load() spares objects whose scene_ is 0.
World::World() : scene_id_(1), scheduler_(*this) {}

// The closing hooks run while the services still exist, so on_disable() and on_destroy() can use
// them. systems_ holds plain pointers, some into services_, so it is emptied before the services
// go.
World::~World() {
  std::vector<Object*> all;
  for (auto& o : objects_)
    if (!o->parent_) collect(*o, all);
  tear_down(all);
  objects_.clear();
  systems_.clear();
  while (!services_.empty()) services_.pop_back();  // newest first
}

// ---- objects --------------------------------------------------------------

Object& World::create(std::string name, Object* parent) {
  // A child takes its parent's scene, so one made under a persistent object survives a scene load
  // with it.
  const int scene = parent ? parent->scene_ : scene_id_;
  objects_.push_back(std::make_unique<Object>(*this, std::move(name), scene, next_serial_++));
  Object& o = *objects_.back();
  if (parent) o.set_parent(parent);
  // Only queued here: the caller can still add behaviours and set fields before any Awake runs.
  pending_.push_back(Ref<Object>(&o));
  return o;
}

Object* World::spawn(const Prefab& prefab, Vec2 position, float rotation, Object* parent) {
  if (!prefab) {
    log::error("spawn of an empty template '" + prefab.name + "'");
    return nullptr;
  }
  // building_ counts nested builds. A spawn inside a prefab or scene build leaves the waking to
  // the outermost one, so no Awake sees a half-built tree.
  ++building_;
  Object& root = create(prefab.name, parent);
  prefab.build(root);
  // Placed after the build, so these values win over any the prefab set, and before the commit, so
  // Awake already sees them.
  root.set_position(position);
  root.set_rotation(rotation);
  --building_;
  if (building_ == 0) commit_pending();
  return &root;
}

void World::destroy(Object& o, double delay) {
  // The earliest deadline wins. At time 10 a delay of 2 gives 12; a further delay of 5 (15) is
  // ignored, while a delay of 1 moves it to 11. A negative destroy_at_ means none is set.
  if (delay > 0) {
    const double at = time_ + delay;
    if (o.destroy_at_ < 0 || at < o.destroy_at_) o.destroy_at_ = at;
  } else {
    o.destroy_at_ = time_;
  }
  // Nothing is removed here, so the object lives on until remove_marked() at the end of a frame. A
  // repeated call adds a second entry, which does no harm: remove_marked() skips objects that are
  // gone or already flagged.
  marked_.push_back(Ref<Object>(&o));
}

void World::destroy_now(Object& o) {
  std::vector<Object*> doomed;
  collect(o, doomed);
  tear_down(doomed);
}

Object* World::find(std::string_view name, bool include_inactive) const {
  // A linear search in creation order, so the oldest of several objects with the same name is
  // found.
  for (auto& o : objects_)
    if (!o->destroying_ && o->name_ == name && (include_inactive || o->active())) return o.get();
  return nullptr;
}

Object* World::find_with_tag(std::string_view tag) const {
  for (auto& o : objects_)
    if (!o->destroying_ && o->tag_ == tag && o->active()) return o.get();
  return nullptr;
}

std::vector<Object*> World::find_all_with_tag(std::string_view tag) const {
  std::vector<Object*> out;
  for (auto& o : objects_)
    if (!o->destroying_ && o->tag_ == tag && o->active()) out.push_back(o.get());
  return out;
}

// ---- lifecycle ------------------------------------------------------------

void World::attached(Object& o) {
  // A behaviour added to a live object wakes at the next frame point.
  if (o.committed_) pending_.push_back(Ref<Object>(&o));
}

void World::commit_pending() {
  // Waking may create more objects; they wake in this same pass.
  for (size_t i = 0; i < pending_.size(); ++i)
    if (Object* o = pending_[i].get()) commit(*o);
  pending_.clear();
}

void World::commit(Object& o) {
  // Set before refresh(), which ignores objects that are not committed.
  o.committed_ = true;
  if (o.destroying_) return;
  refresh(o);
}

// Brings an object and its committed children in line with their active and enabled state. It acts
// only on differences, so calling it again without a change fires no hook twice.
void World::refresh(Object& o) {
  if (!o.committed_) return;
  const bool on = o.active();
  for (size_t i = 0; i < o.behaviours_.size(); ++i) {
    Behaviour& b = *o.behaviours_[i];
    if (b.destroyed_) continue;
    // Routines belong to an active object: hiding it ends them.
    if (!on) scheduler_.stop_all(b);
    // Awake depends on the object being active, not on enabled_: a switched-off behaviour still
    // wakes. The flag goes up before the call because a spawn inside awake() re-enters
    // commit_pending(), which meets this object again.
    if (on && !b.awoken_) {
      b.awoken_ = true;
      b.awake();
    }
    if (on && b.enabled_ && !b.live_) {
      enable(b);
    } else if ((!on || !b.enabled_) && b.live_) {
      disable(b);
    }
  }
  // Children follow, except those not yet committed (their commit handles them).
  for (size_t i = 0; i < o.children_.size(); ++i) refresh(*o.children_[i]);
}

void World::behaviour_switched(Behaviour& b) {
  Object& o = b.object();
  // Before Awake there is nothing to switch; the later refresh() reads enabled_ as it then stands.
  if (!o.committed_ || b.destroyed_ || !b.awoken_) return;
  if (b.enabled_ && o.active() && !b.live_)
    enable(b);
  else if (!b.enabled_ && b.live_)
    disable(b);
}

void World::enable(Behaviour& b) {
  b.live_ = true;
  b.on_enable();
  // Start is queued once in a behaviour's life. If it is switched off before its Start, the entry
  // stays in the queue and waits for it to go live again.
  if (!b.started_ && !b.start_queued_) {
    b.start_queued_ = true;
    start_queue_.push_back(Ref<Behaviour>(&b));
  }
}

void World::disable(Behaviour& b) {
  b.live_ = false;
  b.on_disable();
}

void World::run_starts() {
  // Start runs before a behaviour's first FixedUpdate or Update, for all new
  // behaviours at once so that every Update can rely on every Start.
  for (size_t i = 0; i < start_queue_.size(); ++i) {
    Behaviour* b = start_queue_[i].get();
    // Entries skipped for being off are kept by the erase below, which drops only started or
    // vanished ones.
    if (!b || b->started_ || !b->live_ || b->object().destroying_) continue;
    b->started_ = true;
    b->start();
  }
  std::erase_if(start_queue_, [](const Ref<Behaviour>& r) {
    const Behaviour* b = r.get();
    return !b || b->started_;
  });
}

// ---- removal --------------------------------------------------------------

void World::collect(Object& o, std::vector<Object*>& out) {
  // The flag doubles as a visited mark: an object reached twice, say once by itself and once
  // through its parent, is listed once. Parents come before their children.
  if (o.destroying_) return;
  o.destroying_ = true;
  out.push_back(&o);
  for (Object* c : o.children_) collect(*c, out);
}

void World::tear_down(std::vector<Object*>& doomed) {
  // All closing hooks run before any object is freed, so a hook can still reach the other objects
  // in the doomed tree.
  for (Object* o : doomed)
    for (auto& b : o->behaviours_) {
      if (b->live_) disable(*b);
      if (!b->destroyed_) {
        b->destroyed_ = true;
        // A behaviour that never woke gets no on_destroy(), so Awake and OnDestroy stay paired.
        if (b->awoken_) b->on_destroy();
      }
      scheduler_.forget(*b);
      b->lifetime_.end();
    }
  for (Object* o : doomed) {
    o->lifetime_.end();
    // Only a surviving parent needs its child list mended; a doomed one goes away with its list.
    if (o->parent_ && !o->parent_->destroying_) std::erase(o->parent_->children_, o);
  }
  std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->destroying_; });
}

void World::remove_marked() {
  std::vector<Object*> doomed;
  std::vector<Ref<Object>> later;
  for (auto& r : marked_) {
    Object* o = r.get();
    if (!o || o->destroying_) continue;
    if (o->destroy_at_ <= time_ + kSlack) {
      collect(*o, doomed);
    } else {
      later.push_back(r);
    }
  }
  // Replaced before the hooks run, so a destroy() called from one of them lands in the new list
  // and is kept.
  marked_ = std::move(later);
  if (!doomed.empty()) tear_down(doomed);
}

// ---- scenes ---------------------------------------------------------------

void World::load_scene(std::string_view name) {
  if (!scenes_.contains(name)) {
    log::error("scene '" + std::string(name) + "' does not exist; staying on '" + scene_name_ +
               "'");
    return;
  }
  requested_scene_ = std::string(name);
  load_requested_ = true;
}

bool World::load_scene_now(std::string_view name) {
  if (!scenes_.contains(name)) {
    log::error("scene '" + std::string(name) + "' does not exist; staying on '" + scene_name_ +
               "'");
    return false;
  }
  // Uses the same request fields as load_scene(), so it replaces a load still waiting.
  requested_scene_ = std::string(name);
  load_requested_ = true;
  apply_scene_load();
  return true;
}

void World::apply_scene_load() {
  if (!load_requested_) return;
  // Cleared first, so that a load_scene() made while the new scene is built or wakes stays queued
  // for the next frame.
  load_requested_ = false;
  const SceneBuilder* builder = scenes_.find(requested_scene_);
  if (!builder) return;
  std::vector<Object*> doomed;
  for (auto& o : objects_)
    if (o->scene_ != 0 && !o->parent_) collect(*o, doomed);
  tear_down(doomed);
  marked_.clear();
  controller_.reset();
  scene_name_ = requested_scene_;
  ++scene_id_;
  // Holds back waking in nested spawns until the whole scene stands.
  ++building_;
  (*builder)(*this);
  --building_;
  commit_pending();
}

// ---- the frame ------------------------------------------------------------

void World::frame(double dt) {
  if (paused_) return;
  ++frame_count_;
  delta_ = dt * time_scale_;
  time_ += delta_;
  accumulator_ += delta_;
  commit_pending();

  // 1. input and UI events
  for (System* s : systems_) s->begin_frame(*this);
  commit_pending();

  // 2. fixed steps
  while (accumulator_ + 1e-9 >= kFixedStep) {
    accumulator_ -= kFixedStep;
    fixed_time_ += kFixedStep;
    in_fixed_ = true;
    run_starts();
    for (size_t i = 0; i < objects_.size(); ++i) {
      Object& o = *objects_[i];
      if (o.destroying_) continue;
      for (size_t j = 0; j < o.behaviours_.size(); ++j)
        if (Behaviour& b = *o.behaviours_[j]; b.live_ && !(b.lacks_ & Behaviour::kLacksFixedUpdate))
          b.fixed_update();
    }
    for (System* s : systems_) s->fixed_step(*this, kFixedStep);
    in_fixed_ = false;
    commit_pending();
  }

  // 3. updates
  run_starts();
  // Objects added during the updates wait for the next frame. The size is checked again because
  // destroy_now() can shrink the list.
  const size_t n = objects_.size();
  for (size_t i = 0; i < n && i < objects_.size(); ++i) {
    Object& o = *objects_[i];
    if (o.destroying_) continue;
    for (size_t j = 0; j < o.behaviours_.size(); ++j)
      if (Behaviour& b = *o.behaviours_[j];
          b.live_ && b.started_ && !(b.lacks_ & Behaviour::kLacksUpdate))
        b.update();
  }
  commit_pending();

  // 4. tweens, then delayed calls and routines
  for (System* s : systems_) s->advance(*this, delta_);
  scheduler_.run_timers();
  commit_pending();

  // 5. late updates, drawing, end of frame
  for (size_t i = 0; i < objects_.size(); ++i) {
    Object& o = *objects_[i];
    if (o.destroying_) continue;
    for (size_t j = 0; j < o.behaviours_.size(); ++j)
      if (Behaviour& b = *o.behaviours_[j];
          b.live_ && b.started_ && !(b.lacks_ & Behaviour::kLacksLateUpdate))
        b.late_update();
  }
  for (System* s : systems_) s->draw(*this);
  scheduler_.run_end_of_frame();

  // 6. removals, then a requested scene change
  remove_marked();
  apply_scene_load();
  for (System* s : systems_) s->end_frame(*this);
}

// ---- sleeping between frames ----------------------------------------------

double World::next_due() const {
  if (paused_) return kNothingDue;
  // Anything waiting for a frame point makes the very next frame count, so the current time is
  // returned.
  if (load_requested_ || !pending_.empty()) return time_;
  for (const auto& r : start_queue_)
    if (const Behaviour* b = r.get(); b && b->live_ && !b->started_) return time_;
  double due = scheduler_.next_due();
  for (const auto& r : marked_)
    if (const Object* o = r.get(); o && !o->destroying_) due = std::min(due, o->destroy_at_);
  for (const System* s : systems_) due = std::min(due, s->next_due(*this));
  // Already due, so the scan over all behaviours below can be skipped.
  if (due <= time_) return due;
  for (const auto& o : objects_) {
    if (o->destroying_) continue;
    for (const auto& b : o->behaviours_)
      if (b->live_ && (b->lacks_ & Behaviour::kLacksAll) != Behaviour::kLacksAll && !b->idle())
        return time_;
  }
  return due;
}

int World::frames_until_due(double dt, int most) const {
  const double due = next_due();
  // Time moves as frame() moves it, sum by sum, so the frame found is the one
  // whose timers fire.
  double t = time_;
  // With time 0, dt 0.25, scale 1 and something due at 1.0, the sums reach 1.0 at n = 4, so 4 is
  // returned; with `most` at 3 the answer is 3. At time scale 0 the sum stands still, and anything
  // in the future gives `most`.
  for (int n = 1; n < most; ++n) {
    t += dt * time_scale_;
    if (due <= t + kSlack) return n;
  }
  return most;
}

}  // namespace eng
