#pragma once
// The aim over one reel's window: it keeps track of the slot passing under
// it (slots are named "Base01" to "Base05") and, when the reel is stopped,
// tells the manager which one that was through the class-wide Shot.
#include "engine/core/behaviour.h"
#include "engine/physics/contact_listener.h"
#include "game/noodle/common/HandlerList.h"

namespace game {

class ExG02_Aim : public eng::Behaviour, public eng::ContactListener {
 public:
  // (a_id, target): the reel 1 to 3 and the slot index 0 to 4 under its aim.
  static HandlerList<int, int> Shot;

  int a_id = 0;
  int target = 0;
  bool isOK = false;

  void Fire();

  void on_trigger_enter(eng::Collider2D& other) override { Sees(other); }
  void on_trigger_stay(eng::Collider2D& other) override { Sees(other); }
  void on_trigger_exit(eng::Collider2D& other) override;

 private:
  void Sees(eng::Collider2D& other);
};

}  // namespace game
