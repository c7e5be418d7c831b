#pragma once
// The rice that calls the seaweed rush: it drops straight down, quickly.
#include "game/stages/rice/stage02/DroppingItem.h"

namespace game {

class ComeMoving : public DroppingItem {
 protected:
  FallTimes Times() const override { return {4.5, 3}; }
};

}  // namespace game
