#pragma once
// The hint of a lost battle, once its rewarded video has played: one picture
// per kind of battle (2 main mode, 3 noodle mode, 4 last boss, 5 challenge
// mode; 1 is not used), in the language of the device.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class ButtleHintView : public eng::Behaviour {
 public:
  eng::Ref<eng::UiImage> HintImg;
  // Entry h - 1 for hint number h.
  std::vector<Sprite> hintsp;

  // A number without a picture leaves the panel empty.
  void SetValue(int id);
  void SetStatus(bool isshow);
};

}  // namespace game
