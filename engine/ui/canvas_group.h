#pragma once
// A panel group: one switch for a whole subtree of elements. Its alpha
// multiplies everything below it, `interactable` false locks the buttons
// below it, and `blocks_raycasts` false lets touches fall through to
// whatever lies under the panel. A switched-off group has no effect.
#include "engine/core/behaviour.h"

namespace eng {

class Object;

class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;
};

// What the groups on an object and all of its parents add up to.
float group_alpha(const Object& o);
bool group_interactable(const Object& o);
bool group_blocks_raycasts(const Object& o);

}  // namespace eng
