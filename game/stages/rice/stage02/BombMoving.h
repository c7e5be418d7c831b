#pragma once
// The bomb: it drops straight down, and punching it costs a life.
#include "game/stages/rice/stage02/DroppingItem.h"

namespace game {

class BombMoving : public DroppingItem {
 protected:
  FallTimes Times() const override { return {5, 3.5}; }
};

}  // namespace game
