/*
 * Creates canvases centred on the logical screen and lists the outermost enabled ones, a list that
 * drawing walks forwards and touch testing backwards.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace eng {

Vec2 Canvas::size() {
  return {static_cast<float>(Renderer::kWidth), static_cast<float>(Renderer::kHeight)};
}

Object& make_canvas(World& world, std::string name, int sort_order) {
  Object& o = world.create(std::move(name));
  o.set_local_position(Canvas::size() * 0.5f);
  o.add<Canvas>().sort_order = sort_order;
  return o;
}

std::vector<Canvas*> canvases_in_draw_order(World& world) {
  std::vector<Canvas*> out;
  for (Canvas* c : world.find_all_of_type<Canvas>()) {
    if (!c->active_and_enabled()) continue;
    bool nested = false;
    // Climbs until the root or the first ancestor with a canvas, however deep the nesting.
    for (Object* p = c->object().parent(); p && !nested; p = p->parent())
      nested = p->get<Canvas>() != nullptr;
    if (!nested) out.push_back(c);
  }
  // Stable, so canvases of equal order keep the sequence the world returned them in.
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
  return out;
}

}  // namespace eng
