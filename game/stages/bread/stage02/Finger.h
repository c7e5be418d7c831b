#pragma once
// The marker under the player's finger in bread stage 2. The kernels it
// touches are the ones the stage may drag along.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_listener.h"

namespace game {

class GameManager_P05;

class Finger : public eng::Behaviour, public eng::ContactListener {
 public:
  // While set the finger picks up nothing.
  bool isHaving = false;
  eng::Ref<GameManager_P05> gameManager;

  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
