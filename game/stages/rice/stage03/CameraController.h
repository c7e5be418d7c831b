#pragma once
// The zone across the top of the view: a piece of the pile that rests in it
// tells the stage to climb. The hanging piece is kinematic and never counts.
#include "engine/core/behaviour.h"
#include "engine/physics/contact_listener.h"

namespace game {

class CameraController : public eng::Behaviour, public eng::ContactListener {
 public:
  // The pile reaches into the zone.
  static bool isCollision;

  void on_trigger_stay(eng::Collider2D& other) override;
};

}  // namespace game
