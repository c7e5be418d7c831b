#pragma once
// Rice and bombs: they drop straight from one of three starts to below the screen.
#include "game/stages/rice/stage02/FallingItem.h"

namespace game {

class DroppingItem : public FallingItem {
 public:
  static constexpr int kPaths = 3;

 protected:
  eng::Vec2 StartPoint() const override;
  std::vector<eng::Vec2> PathPoints() const override;
};

}  // namespace game
