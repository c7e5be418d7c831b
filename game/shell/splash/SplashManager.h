#pragma once
// The first scene: goes on to the opening story on a first launch, else to the title.
#include "engine/core/behaviour.h"

namespace game {

class SplashManager : public eng::Behaviour {
 public:
  SplashManager();
  void GoTitle();

 protected:
  void start() override;
};

}  // namespace game
