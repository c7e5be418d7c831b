#include "game/stages/common/RisingPop.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"

namespace game {

void RisingPop::start() {
  from_ = object().local_position();
  if (auto* graphic = object().get<eng::Graphic>()) colourAlpha_ = graphic->color.a;
}

void RisingPop::update() {
  age_ += static_cast<float>(world().delta_time());
  const float t = std::min(age_ / life, 1.0f);
  // Canvas space runs y up, so rising adds.
  object().set_local_position({from_.x, from_.y + rise * t});
  const float scale = 1 + (grow - 1) * t;
  object().set_local_scale({scale, scale});
  // Held whole for the first third so it can be read, then faded out.
  const float fade = std::clamp((t - 0.35f) / 0.65f, 0.0f, 1.0f);
  if (auto* graphic = object().get<eng::Graphic>()) graphic->color.a = colourAlpha_ * (1 - fade);
  if (t >= 1) object().destroy();
}

}  // namespace game
