#pragma once
// Which pairs of colliders touch, step after step, and the enter / stay / exit
// calls that follow from it (the order is told in contact_listener.h).
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {

class Collider2D;

class ContactTracker {
 public:
  enum class Kind { kTrigger, kSolid };
  struct Touch {
    Collider2D* a;
    Collider2D* b;
    Vec2 normal;  // from a towards b
    Vec2 point;
    Vec2 relative_velocity;  // a's body relative to b's
  };

  // Takes every pair touching after this step (each pair once, either way
  // round) and calls back what changed. Callbacks may enable, disable,
  // create or destroy anything.
  void step(std::vector<Touch>& triggers, std::vector<Touch>& solids);
  // The collider leaves the physics: its pairs end now, with exit calls for
  // those whose enter went out.
  void forget(const Collider2D& c);
  // Whether any pair touches now.
  bool touching() const { return !triggers_.empty() || !solids_.empty(); }

 private:
  using Rank = std::pair<uint64_t, uint64_t>;
  // Each side is told of a pair from its enter on; a side whose enter never
  // went out (a callback ended the pair first) hears nothing more of it.
  struct Pair {
    Touch touch;  // a ranks before b
    Rank rank;
    bool told_a = false, told_b = false;
  };
  enum Phase { kExit, kEnter, kStay, kPhases };
  struct Event {
    Kind kind;
    Ref<Collider2D> a, b;
    Pair pair;  // what an exit reports; enter and stay read the live pair
    size_t at;  // where the live pair was when the step began
  };

  std::vector<Pair>& pairs(Kind k) { return k == Kind::kTrigger ? triggers_ : solids_; }
  void merge(Kind kind, std::vector<Touch>& now);
  Pair* find(const Event& e, const Collider2D& a, const Collider2D& b);
  void deliver(Phase phase, const Event& e);
  void tell_exit(const Event& e);
  static void call(Phase phase, Kind kind, Collider2D& self, Collider2D& other, const Touch& t,
                   bool self_is_a);

  std::vector<Pair> triggers_, solids_;  // by rank
  std::vector<Pair> next_;
  std::vector<Event> events_[kPhases];
};

}  // namespace eng
