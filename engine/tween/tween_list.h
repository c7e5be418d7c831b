#pragma once
// The running tweens of one library. Callbacks run while the list is walked and
// may start or cancel tweens, this one and all others included: new tweens wait
// aside until the walk is over, cancelled ones are only marked, so the entry
// whose callback is running never moves.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/system.h"
#include "engine/tween/span.h"

namespace eng {

// Each library counts its own: an id means something only to the one that gave it.
using TweenId = uint64_t;

// What every tween carries, whichever library runs it.
struct TweenBase {
  TweenId id = 0;
  Ref<Object> target;
  const Object* key = nullptr;  // the target's address, so cancels match without a lookup
  Span span;
  bool dead = false;
};

template <class Entry>
class TweenList {
 public:
  TweenId add(Entry e) {
    e.id = next_id_++;
    const TweenId id = e.id;
    (walking_ ? incoming_ : entries_).push_back(std::move(e));
    return id;
  }

  // Drops, without callbacks, every live tween that matches.
  template <class Pred>
  void drop_if(Pred pred) {
    for (auto* list : {&entries_, &incoming_})
      for (Entry& e : *list)
        if (!e.dead && pred(e)) e.dead = true;
  }
  void drop(TweenId id) {
    drop_if([id](const Entry& e) { return e.id == id; });
  }
  void drop(const Object& o) {
    drop_if([&o](const Entry& e) { return e.key == &o; });
  }
  // The tweens of one scene's objects; those of the persistent root and of
  // any other scene run on.
  void drop_scene(int scene) {
    drop_if([scene](const Entry& e) {
      const Object* o = e.target.get();
      return o && o->scene() == scene;
    });
  }

  bool running(TweenId id) const {
    for (auto* list : {&entries_, &incoming_})
      for (const Entry& e : *list)
        if (e.id == id) return live(e);
    return false;
  }
  size_t size() const {
    size_t n = 0;
    for (auto* list : {&entries_, &incoming_})
      for (const Entry& e : *list) n += live(e);
    return n;
  }

  // When the first live tween starts moving (a running one already has);
  // kNothingDue when none is left.
  double next_start() const {
    double start = kNothingDue;
    for (auto* list : {&entries_, &incoming_})
      for (const Entry& e : *list)
        if (live(e)) start = std::min(start, e.span.start);
    return start;
  }

  // Calls fn(entry, target) for every live tween whose target is still there;
  // a tween whose target is gone is dropped silently.
  template <class Fn>
  void walk(Fn fn) {
    walking_ = true;
    for (Entry& e : entries_) {
      if (e.dead) continue;
      if (Object* o = e.target.get())
        fn(e, *o);
      else
        e.dead = true;
    }
    walking_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
    for (Entry& e : incoming_)
      if (!e.dead) entries_.push_back(std::move(e));
    incoming_.clear();
  }

 private:
  static bool live(const Entry& e) { return !e.dead && e.target; }

  std::vector<Entry> entries_;
  std::vector<Entry> incoming_;
  TweenId next_id_ = 1;
  bool walking_ = false;
};

}  // namespace eng
