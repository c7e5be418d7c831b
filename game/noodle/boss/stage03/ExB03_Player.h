#pragma once
// Gohan in last-boss stage 3: the hurt face for 0.6 s, a tenth of a second
// after something reached the end line.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game {

class ExB03_Player : public eng::Behaviour {
 public:
  static constexpr double kFaceDelay = 0.1;
  static constexpr double kFaceTime = 0.6;

  eng::Ref<eng::Object> DefaultImg, DamageImg;
  eng::RoutineId ac_ng = 0;

  void Ng();

 private:
  eng::Routine Hurt();
};

}  // namespace game
