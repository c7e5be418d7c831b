/*
 * Converts between world units and logical screen pixels around the camera object's position, with
 * one scale both ways, and picks the camera in use.
 */
#include "engine/render/camera.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace eng {
namespace {

constexpr float kCentreX = Renderer::kWidth / 2.0f;
constexpr float kCentreY = Renderer::kHeight / 2.0f;

}  // namespace

float Camera::pixels_per_unit() const {
  return Renderer::kHeight / (2 * half_height);
}

Vec2 Camera::screen_to_world(Vec2 px) const {
  const Vec2 c = object().position();
  const float ppu = pixels_per_unit();
  // The y term is subtracted because the axes point opposite ways: with half_height 5 the scale is
  // 192, so pixel y 0 lies 5 units above the centre.
  return {c.x + (px.x - kCentreX) / ppu, c.y - (px.y - kCentreY) / ppu};
}

Vec2 Camera::world_to_screen(Vec2 w) const {
  const Vec2 c = object().position();
  const float ppu = pixels_per_unit();
  return {kCentreX + (w.x - c.x) * ppu, kCentreY - (w.y - c.y) * ppu};
}

Camera* Camera::main(World& world) {
  for (Camera* c : world.find_all_of_type<Camera>())
    if (c->enabled()) return c;
  return nullptr;
}

}  // namespace eng
