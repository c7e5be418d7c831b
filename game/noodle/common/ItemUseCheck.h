#pragma once
// On a draggable item of a noodle stage: whatever its contact area meets is
// reported to the stage's ActionManager, which the scene may give it and which
// it otherwise finds on the object tagged "Manager" when it starts.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_listener.h"
#include "game/noodle/common/ActionManager.h"

namespace game {

class ItemUseCheck : public eng::Behaviour, public eng::ContactListener {
 public:
  eng::Ref<ActionManager> actionManager;

  void on_trigger_enter(eng::Collider2D& other) override;

 protected:
  void start() override;
};

}  // namespace game
