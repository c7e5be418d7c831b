#pragma once
// A rising piece thins out and is gone before it would slip under the score
// and clock plates: what the player cannot see should not seem to move on
// out of sight. Only its look changes; its trigger and its path stay.
#include "engine/core/behaviour.h"

namespace game {

class FadeUnderBar : public eng::Behaviour {
 public:
  // World heights where the fade begins and where the piece is fully gone.
  float fadeFrom = 0;
  float goneAt = 1;

 protected:
  void update() override;
};

}  // namespace game
