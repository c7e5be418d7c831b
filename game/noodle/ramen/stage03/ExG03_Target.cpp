/*
 * Holds the dealt kind, picture and visibility of a line item; hiding only clears the image's
 * alpha, so the picture remains readable through GetSprite until the next deal.
 */
#include "game/noodle/ramen/stage03/ExG03_Target.h"

namespace game {

HandlerList<> ExG03_Target::BombHit;

void ExG03_Target::SetTarget(int t, const Sprite& sp) {
  isDraggable = true;
  t_id = t;
  if (eng::UiImage* img = T_Img.get()) {
    img->color.a = 1;
    img->picture = nullptr;
    img->picture = sp;
  }
}

void ExG03_Target::SetDraggable(bool st) {
  isDraggable = st;
  if (eng::UiImage* img = T_Img.get()) img->color.a = st ? 1.0f : 0.0f;
}

Sprite ExG03_Target::GetSprite() const {
  const eng::UiImage* img = T_Img.get();
  return img ? img->picture : nullptr;
}

}  // namespace game
