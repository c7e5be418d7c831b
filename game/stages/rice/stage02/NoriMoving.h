#pragma once
// A sheet of seaweed: it flutters down in a zigzag between two of the three
// columns, on one of six paths.
#include "game/stages/rice/stage02/FallingItem.h"

namespace game {

class NoriMoving : public FallingItem {
 public:
  static constexpr int kPaths = 6;

 protected:
  eng::Vec2 StartPoint() const override;
  std::vector<eng::Vec2> PathPoints() const override;
  eng::PathKind Kind() const override { return eng::PathKind::CatmullRom; }
  FallTimes Times() const override { return {10, 8}; }
};

}  // namespace game
