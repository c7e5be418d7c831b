#include "engine/render/render_system.h"

#include "engine/render/renderer.h"

namespace eng {

void RenderSystem::draw(World& world) {
  if (!renderer_.is_open()) return;
  if (renderer_.headless() || !showing_) {
    renderer_.mark_stale(world);
    return;
  }
  renderer_.render_frame(world);
  renderer_.present();
}

}  // namespace eng
