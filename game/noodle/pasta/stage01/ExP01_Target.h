#pragma once
// One slot of a conveyor line: the picture it carries (its kind is the
// picture's index in the stage's catalogue) and the bounce it makes when hit.
// A hit slot keeps its kind, so it still scores until the next pass deals it
// anew.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scheduler.h"
#include "engine/ui/ui_image.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class ExP01_Target : public eng::Behaviour {
 public:
  static constexpr double kFlash = 0.1;
  static constexpr double kBounce = 0.2;
  static constexpr float kHitScale = 0.6f;

  eng::Ref<eng::UiImage> T_Img;
  eng::Ref<eng::Object> T_Hit;
  // Their local y are the top and the bottom of the bounce.
  eng::Ref<eng::Object> T_Up, T_Down;
  int t_id = 0;

  // Shows kind `t` with picture `sp`, upright, whole and opaque.
  void SetTarget(int t, const Sprite& sp);
  void Hit();
  int GetTid() const { return t_id; }

 private:
  eng::Routine HitAction();
  // Back to rest: no bounce running, the picture where and as it was drawn.
  void StopBounce();

  eng::RoutineId hit_ = 0;
};

}  // namespace game
