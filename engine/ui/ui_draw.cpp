/*
 * Draws each canvas's tree depth first, an object's own graphics before its children, so later
 * elements cover earlier ones.
 */
#include "engine/ui/ui_draw.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace eng {
namespace {

void draw_in(Object& o, Renderer& renderer) {
  // Returning here skips the whole subtree, not just this object.
  if (!o.active_self() || o.destroying()) return;
  for (Graphic* g : o.get_all<Graphic>())
    if (g->active_and_enabled()) g->draw(renderer, group_alpha(o));
  for (Object* c : o.children()) draw_in(*c, renderer);
}

}  // namespace

void draw_ui(World& world, Renderer& renderer) {
  for (Canvas* c : canvases_in_draw_order(world)) draw_in(c->object(), renderer);
}

}  // namespace eng
