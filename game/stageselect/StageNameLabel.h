#pragma once
// The stage's name laid over its button outside Japanese, where one button
// picture serves four languages. It takes its button's colour every frame,
// so a locked or completed stage's name dims with the button.
#include "engine/core/behaviour.h"

namespace game {

class StageNameLabel : public eng::Behaviour {
 public:
  // While it already wears its button's colour.
  bool idle() const override;

 protected:
  void late_update() override;
};

}  // namespace game
