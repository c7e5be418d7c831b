#pragma once
// A short flourish on the interface that goes by itself: it drifts up by
// `rise` pixels and grows to `grow` times its size while it fades out over
// `life` seconds, then removes its object. The points won or lost and the
// life that goes are shown by these, so the eye learns what just happened
// without leaving the play.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace game {

class RisingPop : public eng::Behaviour {
 public:
  float life = 0.8f;
  float rise = 120;
  float grow = 1;

 protected:
  void start() override;
  void update() override;

 private:
  eng::Vec2 from_;
  float colourAlpha_ = 1;
  float age_ = 0;
};

}  // namespace game
