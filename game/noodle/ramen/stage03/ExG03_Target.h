#pragma once
// One item on a conveyor line: a rice bowl (kind 0), a ramen bowl (1) or a
// bomb (2). A bomb that is hit tells the manager through the class-wide
// BombHit.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "game/noodle/common/HandlerList.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class ExG03_Target : public eng::Behaviour {
 public:
  static constexpr int kGohan = 0;
  static constexpr int kRamen = 1;
  static constexpr int kBomb = 2;

  static HandlerList<> BombHit;

  eng::Ref<eng::UiImage> T_Img;
  int t_id = 0;
  bool isDraggable = false;

  // Dealt anew: shown and ready to be taken.
  void SetTarget(int t, const Sprite& sp);
  // Shown (true) or gone from the line (false).
  void SetDraggable(bool st);
  bool GetDraggable() const { return isDraggable; }
  int GetTid() const { return t_id; }
  Sprite GetSprite() const;
  void Hit() { BombHit.Raise(); }
};

}  // namespace game
