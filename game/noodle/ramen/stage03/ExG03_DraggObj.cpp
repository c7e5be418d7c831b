/*
 * Fills the carried copy from a line item, remembers that item through a ref, and can later hide
 * it.
 */
#include "game/noodle/ramen/stage03/ExG03_DraggObj.h"

namespace game {

void ExG03_DraggObj::SetTarget(int t, const Sprite& sp, ExG03_Target& p) {
  parent = eng::Ref<ExG03_Target>(&p);
  target_id = t;
  if (eng::UiImage* img = Img.get()) {
    img->picture = nullptr;
    img->picture = sp;
  }
}

void ExG03_DraggObj::HideParent() {
  if (ExG03_Target* p = parent.get()) p->SetDraggable(false);
}

}  // namespace game
