#pragma once
// A canvas is the root of an interface layer: the whole logical screen, drawn
// over the world. Canvases draw by sort order (ties: the older first), each
// with its elements in hierarchy order, later siblings on top.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace eng {

class Object;
class World;

class Canvas : public Behaviour {
 public:
  int sort_order = 0;

  static Vec2 size();
};

// A root object with a canvas, at the centre of the screen so that its
// elements' world positions are screen pixels (y up).
Object& make_canvas(World& world, std::string name, int sort_order = 0);

// The canvases that draw, bottom first. A canvas inside another is only part
// of the outer one.
std::vector<Canvas*> canvases_in_draw_order(World& world);

}  // namespace eng
