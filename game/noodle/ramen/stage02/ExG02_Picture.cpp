/*
 * Records a slot's kind and, if it has an image, shows the matching picture.
 */
#include "game/noodle/ramen/stage02/ExG02_Picture.h"

namespace game {

void ExG02_Picture::SetTarget(int t, const Sprite& sp) {
  t_id = t;
  if (eng::UiImage* img = T_Img.get()) {
    img->picture = nullptr;
    img->picture = sp;
  }
}

}  // namespace game
