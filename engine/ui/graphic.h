#pragma once
// An element that draws something: a picture or a label. It is what touches
// hit (unless it is no raycast target) and what a button tints.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace eng {

class Renderer;
class UiRect;

class Graphic : public Behaviour {
 public:
  Color color;
  bool raycast_target = true;
  // A button's state colour, kept apart so that the element's own colour
  // (a locked button's grey) survives presses.
  Color state_tint;

  // Its rectangle: the UiRect of its object, if there is one.
  UiRect* rect() const;
  // Draws with every alpha multiplied by `alpha` (the panel groups above it).
  virtual void draw(Renderer& renderer, float alpha) = 0;

 protected:
  Color draw_color(float alpha) const;
};

}  // namespace eng
