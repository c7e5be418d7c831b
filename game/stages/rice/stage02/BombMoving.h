#pragma once
// The bomb: it drops straight down, and punching it costs a life.
#include "game/stages/rice/stage02/FallingItem.h"

namespace game {

class BombMoving : public FallingItem {
 public:
  static constexpr int kPaths = 3;

 protected:
  eng::Vec2 StartPoint() const override { return DropStart(falltype); }
  std::vector<eng::Vec2> PathPoints() const override { return DropPath(falltype); }
  FallTimes Times() const override { return {5, 3.5}; }
};

}  // namespace game
