/*
 * Queues an entry with its raw points, builds the path in the first frame that moves it, then
 * follows the eased progress until the span is over.
 */
#include "engine/tween/path_tween.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace eng {

TweenId PathTween::move(Object& o, std::vector<Vec2> points, double duration, PathOptions options) {
  paths_.drop(o);
  Entry e;
  e.target = Ref<Object>(&o);
  e.key = &o;
  e.span = {world_.time(), duration};
  e.options = std::move(options);
  e.points = std::move(points);
  return paths_.add(std::move(e));
}

void PathTween::advance(World& world, double) {
  const double now = world.time();
  paths_.walk([now](Entry& e, Object& o) {
    if (!e.span.moves(now)) return;
    if (!e.path) {
      // The object's position now becomes the first point, so an empty list still yields a
      // one-point path.
      e.points.insert(e.points.begin(), o.local_position());
      e.path.emplace(std::move(e.points), e.options.kind, e.options.resolution);
    }
    if (!e.span.over(now)) {
      o.set_local_position(e.path->at(ease(e.options.ease, e.span.progress(now))));
      return;
    }
    o.set_local_position(e.path->points().back());
    // Marked before the callback, so running() is already false inside it.
    e.dead = true;
    if (e.options.on_complete) e.options.on_complete();
  });
}

}  // namespace eng
