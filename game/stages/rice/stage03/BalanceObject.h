#pragma once
// Every stacking piece carries one: each physics step it tells whether the
// piece is still moving, has come to rest, or has fallen off the table.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody2d.h"

namespace game {

class BalanceObject : public eng::Behaviour {
 public:
  enum class STATUS { MOVE = 0, STOP = 1, OUT = 2 };

  // Below this (world y) a piece has left the table for good.
  static constexpr float kOutY = -5;
  // Slower than this (units per second) a piece counts as at rest.
  static constexpr float kStopSpeed = 0.01f;

  eng::Ref<eng::Rigidbody2D> rigid;
  STATUS status = STATUS::MOVE;

 protected:
  void fixed_update() override;
};

}  // namespace game
