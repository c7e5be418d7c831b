#pragma once
// The rice that calls the seaweed rush: it drops straight down, quickly.
#include "game/stages/rice/stage02/FallingItem.h"

namespace game {

class ComeMoving : public FallingItem {
 public:
  static constexpr int kPaths = 3;

 protected:
  eng::Vec2 StartPoint() const override { return DropStart(falltype); }
  std::vector<eng::Vec2> PathPoints() const override { return DropPath(falltype); }
  FallTimes Times() const override { return {4.5, 3}; }
};

}  // namespace game
