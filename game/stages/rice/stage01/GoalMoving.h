#pragma once
// The goal line's mover: "Move" glides it to its place over five seconds. The
// stage's rules never send it; it is there for whoever wants the line to come in.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace game {

class GoalMoving : public eng::Behaviour {
 public:
  static constexpr eng::Vec2 kPlace{0, 1.68f};
  static constexpr double kMoveTime = 5;

  GoalMoving();
  void Move();
};

}  // namespace game
