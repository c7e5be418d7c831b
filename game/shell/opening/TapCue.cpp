#include "game/shell/opening/TapCue.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace game {

void TapCue::update() {
  eng::UiImage* image = cue.get();
  const OpeningManager* m = story.get();
  if (!image || !m) return;
  const bool waiting = m->FinishFadeIn && !m->isProcessing;
  image->object().set_active(waiting);
  if (!waiting) {
    shown_ = 0;
    return;
  }
  shown_ += static_cast<float>(world().delta_time());
  // A gentle beat, about one a second; it fades in over its first half second.
  const float beat = 0.5f + 0.5f * std::sin(shown_ * 2 * 3.14159265f);
  const float scale = 1 + 0.08f * beat;
  image->object().set_local_scale({scale, scale});
  image->color.a = std::fmin(shown_ * 2, 1.0f) * (0.75f + 0.25f * beat);
}

}  // namespace game
