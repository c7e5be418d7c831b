#pragma once
// A small pulsing "tap" hint at the foot of the opening story, shown only
// while a page is fully in and waits for the player's tap: without it a
// first-time player cannot tell a finished page from one still fading.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "game/shell/opening/OpeningManager.h"

namespace game {

class TapCue : public eng::Behaviour {
 public:
  eng::Ref<OpeningManager> story;
  eng::Ref<eng::UiImage> cue;

 protected:
  void update() override;

 private:
  float shown_ = 0;  // seconds the cue has been up
};

}  // namespace game
