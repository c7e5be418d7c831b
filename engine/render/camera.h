#pragma once
// The orthographic camera: it looks at a box 2 x half_height world units tall
// (y up) centred on its object, stretched over the 1080x1920 screen (y down).
#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace eng {

class World;

class Camera : public Behaviour {
 public:
  float half_height = 5;
  Color background{0, 0, 0, 1};

  float pixels_per_unit() const;
  Vec2 screen_to_world(Vec2 px) const;
  Vec2 world_to_screen(Vec2 w) const;

  // The first camera that is switched on and whose object is active.
  static Camera* main(World& world);
};

}  // namespace eng
