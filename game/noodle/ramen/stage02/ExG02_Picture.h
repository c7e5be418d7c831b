#pragma once
// One picture slot of a reel strip; its kind is the picture's index in the
// stage's catalogue.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class ExG02_Picture : public eng::Behaviour {
 public:
  eng::Ref<eng::UiImage> T_Img;
  int t_id = 0;

  void SetTarget(int t, const Sprite& sp);
  int GetTid() const { return t_id; }
};

}  // namespace game
