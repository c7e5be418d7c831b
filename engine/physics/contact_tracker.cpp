/*
 * Turns the touches found in each physics step into enter, stay and exit calls. step() has merge()
 * compare the new touches with the remembered pairs and write events, and only then delivers them,
 * so callbacks never disturb the comparison. Callbacks may still end pairs through forget(), so
 * deliver() looks each pair up again before it calls. The told flags of a pair record which side
 * has heard its enter, and only that side hears stay and exit.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <utility>

#include "engine/core/object.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {

namespace {

using Touch = ContactTracker::Touch;

// Turns a touch round so that its lower-ranked collider comes first.
void orient(Touch& t) {
  // The normal and the relative velocity are seen from a, so both change sign when the sides swap.
  if (t.a->order() < t.b->order()) return;
  std::swap(t.a, t.b);
  t.normal = -t.normal;
  t.relative_velocity = -t.relative_velocity;
}

bool listening(const Object& o) {
  return !o.destroying() && o.active();
}

}  // namespace

void ContactTracker::step(std::vector<Touch>& triggers, std::vector<Touch>& solids) {
  for (auto& list : events_) list.clear();
  merge(Kind::kTrigger, triggers);
  // Remembers where the trigger events end in each phase's list, as the solid ones are appended
  // behind them.
  size_t split[kPhases];
  for (int p = 0; p < kPhases; ++p) split[p] = events_[p].size();
  merge(Kind::kSolid, solids);
  for (int p = 0; p < kPhases; ++p) {
    // Both halves are by rank already; a trigger pair goes before a solid one.
    auto& list = events_[p];
    // The merge is stable, which is what puts the trigger event first when both kinds have the
    // same rank.
    std::inplace_merge(list.begin(), list.begin() + split[p], list.end(),
                       [](const Event& x, const Event& y) { return x.pair.rank < y.pair.rank; });
  }
  for (int p = 0; p < kPhases; ++p)
    for (size_t i = 0; i < events_[p].size(); ++i) deliver(Phase(p), events_[p][i]);
}

// Walks two lists sorted by rank side by side. With old pairs (1,2) and (1,3) and new ones (1,2)
// and (4,5), the pair (1,2) gets a stay, (1,3) an exit, and (4,5) an enter and a stay.
void ContactTracker::merge(Kind kind, std::vector<Touch>& now) {
  next_.clear();
  for (Touch& t : now) {
    orient(t);
    next_.push_back({t, {t.a->order(), t.b->order()}});
  }
  std::sort(next_.begin(), next_.end(),
            [](const Pair& x, const Pair& y) { return x.rank < y.rank; });
  std::vector<Pair>& old = pairs(kind);
  size_t i = 0;
  for (size_t j = 0; j < next_.size(); ++j) {
    Pair& p = next_[j];
    for (; i < old.size() && old[i].rank < p.rank; ++i)
      events_[kExit].push_back({kind, old[i].touch.a, old[i].touch.b, old[i], 0});
    if (i < old.size() && old[i].rank == p.rank) {
      // A pair that goes on keeps its told flags; a new touch would otherwise arrive without them
      // and lose its stay and exit calls.
      p.told_a = old[i].told_a;
      p.told_b = old[i++].told_b;
    } else {
      events_[kEnter].push_back({kind, p.touch.a, p.touch.b, p, j});
    }
    events_[kStay].push_back({kind, p.touch.a, p.touch.b, p, j});
  }
  for (; i < old.size(); ++i)
    events_[kExit].push_back({kind, old[i].touch.a, old[i].touch.b, old[i], 0});
  // From here the list holds only current pairs. Exited ones live on in their events alone, so
  // forget() cannot report their exit a second time.
  old.swap(next_);
}

ContactTracker::Pair* ContactTracker::find(const Event& e, const Collider2D& a,
                                           const Collider2D& b) {
  std::vector<Pair>& v = pairs(e.kind);
  // Where it was, unless a callback has ended pairs since.
  if (e.at < v.size() && v[e.at].touch.a == &a && v[e.at].touch.b == &b) return &v[e.at];
  // The list stays sorted when forget() removes pairs, so a binary search still works after the
  // indexes have shifted.
  auto it = std::lower_bound(v.begin(), v.end(), e.pair.rank,
                             [](const Pair& p, const Rank& r) { return p.rank < r; });
  return it != v.end() && it->touch.a == &a && it->touch.b == &b ? &*it : nullptr;
}

void ContactTracker::deliver(Phase phase, const Event& e) {
  if (phase == kExit) {
    tell_exit(e);
    return;
  }
  for (bool side_a : {true, false}) {
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    // Looked up again for each side: the first side's calls may end the pair.
    Pair* p = a && b ? find(e, *a, *b) : nullptr;
    if (!p) return;
    bool& told = side_a ? p->told_a : p->told_b;
    // Set before the call. If a's enter call ends the pair through forget(), a gets its exit,
    // while b, not yet told, hears neither enter nor exit.
    if (phase == kEnter) told = true;
    if (!told) continue;
    // A copy, because the call may remove the pair from the list and leave p dangling.
    const Touch touch = p->touch;
    if (side_a) {
      call(phase, e.kind, *a, *b, touch, true);
    } else {
      call(phase, e.kind, *b, *a, touch, false);
    }
  }
}

void ContactTracker::tell_exit(const Event& e) {
  const Pair& p = e.pair;
  if (p.told_a && e.a && e.b) call(kExit, e.kind, *e.a, *e.b, p.touch, true);
  // Both colliders are checked again, since the first call may have destroyed either.
  if (p.told_b && e.a && e.b) call(kExit, e.kind, *e.b, *e.a, p.touch, false);
}

void ContactTracker::forget(const Collider2D& c) {
  for (Kind kind : {Kind::kTrigger, Kind::kSolid}) {
    std::vector<Pair>& v = pairs(kind);
    std::vector<Event> ended;
    std::erase_if(v, [&](const Pair& p) {
      if (p.touch.a != &c && p.touch.b != &c) return false;
      ended.push_back({kind, p.touch.a, p.touch.b, p, 0});
      return true;
    });
    // Out of the list first: these calls may end further pairs.
    for (const Event& e : ended) tell_exit(e);
  }
}

void ContactTracker::call(Phase phase, Kind kind, Collider2D& self, Collider2D& other,
                          const Touch& t, bool self_is_a) {
  struct Target {
    Object* object;
    ListenerList* listeners;
  } targets[2] = {{&self.object(), &self.listeners_}, {}};
  // The carrying body's object listens too, but only when it is a different one; otherwise its
  // listeners would be called twice.
  if (Rigidbody2D* body = self.attached_body(); body && &body->object() != targets[0].object)
    targets[1] = {&body->object(), &body->listeners_};
  // The stored normal points from a to b, while a listener wants it pointing into its own side.
  // With a to the left of b it is (1, 0): a receives (-1, 0) and b receives (1, 0).
  const Collision2D c{self, other, self_is_a ? -t.normal : t.normal, t.point,
                      self_is_a ? t.relative_velocity : -t.relative_velocity};
  for (const Target& target : targets) {
    if (!target.object || !listening(*target.object)) continue;
    // By index, looked up each time: a callback may add behaviours.
    for (size_t i = 0; i < target.listeners->of(*target.object).size(); ++i) {
      // Copied out, because the list may change during the call.
      const ListenerList::Entry e = target.listeners->of(*target.object)[i];
      // An earlier callback may have switched this listener off.
      if (!e.behaviour->active_and_enabled()) continue;
      // A pair that ended inside an earlier call has already said goodbye.
      if (phase != kExit && !(self.active_and_enabled() && other.active_and_enabled())) return;
      ContactListener& l = *e.listener;
      if (kind == Kind::kTrigger) {
        if (phase == kEnter) l.on_trigger_enter(other);
        if (phase == kStay) l.on_trigger_stay(other);
        if (phase == kExit) l.on_trigger_exit(other);
      } else {
        if (phase == kEnter) l.on_collision_enter(c);
        if (phase == kStay) l.on_collision_stay(c);
        if (phase == kExit) l.on_collision_exit(c);
      }
    }
  }
}

}  // namespace eng
