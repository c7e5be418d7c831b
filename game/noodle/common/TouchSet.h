#pragma once
// What touches a trigger right now, kept as a set: enter and stay add a
// collider once, exit takes it out, and one that is gone drops out by
// itself. An aim that reads this set, rather than the last touch reported,
// does not lose what lies under it when a neighbour slides out, whatever
// order the touches begin and end in.
//
//   void on_trigger_enter(eng::Collider2D& c) override { touching_.Add(c); Look(); }
//   void on_trigger_exit(eng::Collider2D& c) override { touching_.Remove(c); Look(); }
//   for (eng::Collider2D* c : touching_.Live()) ...
#include <algorithm>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collider2d.h"

namespace game {

class TouchSet {
 public:
  void Add(eng::Collider2D& c) {
    Prune();
    if (std::none_of(held_.begin(), held_.end(), [&](const auto& h) { return h.get() == &c; }))
      held_.emplace_back(&c);
  }
  void Remove(eng::Collider2D& c) {
    std::erase_if(held_, [&](const auto& h) { return !h || h.get() == &c; });
  }
  // The colliders still touching and still there, in the order they came.
  std::vector<eng::Collider2D*> Live() {
    Prune();
    std::vector<eng::Collider2D*> live;
    for (const auto& h : held_) live.push_back(h.get());
    return live;
  }

 private:
  void Prune() {
    std::erase_if(held_, [](const auto& h) { return !h; });
  }

  std::vector<eng::Ref<eng::Collider2D>> held_;
};

}  // namespace game
