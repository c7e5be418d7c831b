/*
 * Fades by height alone: with a fade from 3.4 to 4.0, a piece at 3.7 is half way, so alpha is 0.5.
 */
#include "game/stages/rice/stage01/FadeUnderBar.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void FadeUnderBar::update() {
  auto* sprite = object().get<eng::SpriteRenderer>();
  if (!sprite) return;
  const float t = (object().position().y - fadeFrom) / (goneAt - fadeFrom);
  sprite->color.a = 1 - std::clamp(t, 0.0f, 1.0f);
}

}  // namespace game
