#pragma once
// A holder whose first copy outlives scene changes; later copies stay in their scenes.
#include "engine/core/behaviour.h"

namespace game {

class CopyObj : public eng::Behaviour {
 public:
  static bool isInit;

 protected:
  void start() override;
};

// Marks the canvas a screen builds its own pictures on; it does nothing.
class CustomCanvas : public eng::Behaviour {};

}  // namespace game
