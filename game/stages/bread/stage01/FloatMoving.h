#pragma once
// An item of bread stage 1: it starts on one of five rows just past the right
// edge and drifts left a fixed distance every physics step, then goes.
#include <array>

#include "engine/core/behaviour.h"

namespace game {

class FloatMoving : public eng::Behaviour {
 public:
  static constexpr float kStartX = 3.76f;
  static constexpr float kEndX = -3.75f;
  static constexpr float kStepX = 0.025f;
  static constexpr std::array<float, 5> kRows{3.68f, 1.76f, 0.0f, -1.96f, -4.04f};
  // How long an item lingers past the left edge before it goes.
  static constexpr double kLinger = 1;

  FloatMoving();

  float currentXPosition = 0;

  // Eaten: the trigger goes first, so nothing touches it again this step.
  void Delete();

 protected:
  void start() override;
  void fixed_update() override;

 private:
  bool leaving_ = false;
};

}  // namespace game
