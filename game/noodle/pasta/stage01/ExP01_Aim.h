#pragma once
// The fixed aim over the conveyor. It keeps the set of everything touching
// it, so a base that slides out while the next already slides in leaves the
// aim on the next one; with two bases under it, the one nearer its centre is
// the one aimed at. The fire button calls Fire, which reports the base
// (0 to 3 for "Base01" to "Base04") through the class-wide Shot, and does
// nothing while nothing touches the aim.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/physics/contact_listener.h"
#include "game/noodle/common/HandlerList.h"
#include "game/noodle/common/TouchSet.h"

namespace game {

class ExP01_Aim : public eng::Behaviour, public eng::ContactListener {
 public:
  static HandlerList<int> Shot;

  // The base number of a body's name, -1 for any other name.
  static int BaseOf(const std::string& name);

  ExP01_Aim();

  // Something touches the aim.
  bool isOK = false;
  // The base under it, -1 for none.
  int target = -1;

  void Fire();

  void on_trigger_enter(eng::Collider2D& other) override;
  void on_trigger_stay(eng::Collider2D& other) override;
  void on_trigger_exit(eng::Collider2D& other) override;

 private:
  void Look();

  TouchSet touching_;
};

}  // namespace game
