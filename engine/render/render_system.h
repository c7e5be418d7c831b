#pragma once
// The frame's draw step: with a window, draw and show every frame that
// changed; headless, only note that the screen is out of date (a capture
// draws it on demand).
// A window that has fallen behind catches up on frames nobody would see: it
// treats those as headless and shows only the last.
#include "engine/core/system.h"

namespace eng {

class Renderer;

class RenderSystem : public System {
 public:
  explicit RenderSystem(Renderer& renderer) : renderer_(renderer) {}
  void draw(World& world) override;
  void set_showing(bool showing) { showing_ = showing; }

 private:
  Renderer& renderer_;
  bool showing_ = true;
};

}  // namespace eng
