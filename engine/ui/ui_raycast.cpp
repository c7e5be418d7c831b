/*
 * Finds the topmost element under a screen point by walking canvases and their trees in the
 * reverse of drawing order, stopping at the first hit.
 */
#include "engine/ui/ui_raycast.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace eng {
namespace {

// Reverse drawing order: the last child's subtree first, the object itself last.
Object* hit_in(Object& o, Vec2 screen) {
  if (!o.active_self() || o.destroying()) return nullptr;
  const auto& children = o.children();
  // Children are tried even when the point lies outside this object's own rectangle.
  for (size_t i = children.size(); i-- > 0;)
    if (Object* hit = hit_in(*children[i], screen)) return hit;
  for (const Graphic* g : o.get_all<Graphic>()) {
    if (!g->active_and_enabled() || !g->raycast_target) continue;
    const UiRect* r = g->rect();
    // A graphic whose groups let touches through does not end the search, so something drawn
    // earlier can still be hit.
    if (r && r->contains_screen_point(screen) && group_blocks_raycasts(o)) return &o;
  }
  return nullptr;
}

}  // namespace

Object* raycast_ui(World& world, Vec2 screen) {
  const auto canvases = canvases_in_draw_order(world);
  for (size_t i = canvases.size(); i-- > 0;)
    if (Object* hit = hit_in(canvases[i]->object(), screen)) return hit;
  return nullptr;
}

}  // namespace eng
