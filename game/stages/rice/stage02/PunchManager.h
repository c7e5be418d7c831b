#pragma once
// The reach of a punch: whatever falls into it while the punch shows is hit,
// and the manager hears what it was by the piece's tag.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_listener.h"

namespace game {

class GameManager_G02;

class PunchManager : public eng::Behaviour, public eng::ContactListener {
 public:
  eng::Ref<GameManager_G02> gameManager;

  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
