#pragma once
// The marker's aim: it keeps the set of zones it touches ("ok", the centre,
// lying inside "goo", the edge), so over both the centre wins, whichever
// touch was reported first or last. A strike (Fire) reports 1 for the
// centre, 2 for the edge and -1 for anything else through the class-wide
// Shot; a strike with nothing under the marker is a miss.

#include "engine/core/behaviour.h"
#include "engine/physics/contact_listener.h"
#include "game/noodle/common/HandlerList.h"
#include "game/noodle/common/TouchSet.h"

namespace game {

class ExP02_Aim : public eng::Behaviour, public eng::ContactListener {
 public:
  static constexpr int kCentre = 1;
  static constexpr int kEdge = 2;
  static constexpr int kOutside = -1;

  static HandlerList<int> Shot;

  ExP02_Aim();

  // A zone touches the marker.
  bool isOK = false;
  int target = kOutside;

  void Fire();

  void on_trigger_enter(eng::Collider2D& other) override;
  void on_trigger_stay(eng::Collider2D& other) override { on_trigger_enter(other); }
  void on_trigger_exit(eng::Collider2D& other) override;

 private:
  void Look();

  TouchSet touching_;
};

}  // namespace game
