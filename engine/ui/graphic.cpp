/*
 * Looks up an element's rectangle and multiplies its own colour, its state tint and the inherited
 * alpha together.
 */
#include "engine/ui/graphic.h"

#include "engine/core/object.h"
#include "engine/ui/ui_rect.h"

namespace eng {

UiRect* Graphic::rect() const {
  return object().get<UiRect>();
}

Color Graphic::draw_color(float alpha) const {
  return {color.r * state_tint.r, color.g * state_tint.g, color.b * state_tint.b,
          color.a * state_tint.a * alpha};
}

}  // namespace eng
