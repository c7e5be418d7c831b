#pragma once
// The frame's draw step: with a window, draw and show every frame; headless,
// only note that the screen is out of date (a capture draws it on demand).
#include "engine/core/system.h"

namespace eng {

class Renderer;

class RenderSystem : public System {
 public:
  explicit RenderSystem(Renderer& renderer) : renderer_(renderer) {}
  void draw(World& world) override;

 private:
  Renderer& renderer_;
};

}  // namespace eng
