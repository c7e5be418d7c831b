#include "engine/render/render_system.h"

#include "engine/render/renderer.h"

namespace eng {

void RenderSystem::draw(World& world) {
  if (!renderer_.is_open()) return;
  if (renderer_.headless() || !showing_) {
    renderer_.mark_stale(world);
    return;
  }
  // An unchanged frame is neither drawn nor shown; one drawn for a capture
  // between frames is still owed to the window.
  renderer_.render_frame(world);
  if (renderer_.needs_present()) renderer_.present();
}

}  // namespace eng
