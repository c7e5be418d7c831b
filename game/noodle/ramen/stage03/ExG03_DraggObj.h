#pragma once
// The bowl the player carries: a copy of the item taken from the line, which
// stays hidden on the line while the copy is carried.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "game/noodle/ramen/stage03/ExG03_Target.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class ExG03_DraggObj : public eng::Behaviour {
 public:
  eng::Ref<eng::UiImage> Img;
  int target_id = 0;
  eng::Ref<ExG03_Target> parent;

  void SetTarget(int t, const Sprite& sp, ExG03_Target& p);
  int GetTid() const { return target_id; }
  // The item it was taken from leaves the line for this pass.
  void HideParent();
};

}  // namespace game
