#include "engine/tween/tween.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace eng {

TweenId Tween::move_x(Object& o, float x, double duration, TweenOptions options) {
  return start(o, kX, {}, {x, 0}, duration, std::move(options));
}

TweenId Tween::move_y(Object& o, float y, double duration, TweenOptions options) {
  return start(o, kY, {}, {0, y}, duration, std::move(options));
}

TweenId Tween::move(Object& o, Vec2 to, double duration, TweenOptions options) {
  return start(o, kPosition, {}, to, duration, std::move(options));
}

TweenId Tween::scale(Object& o, Vec2 to, double duration, TweenOptions options) {
  return start(o, kScale, {}, to, duration, std::move(options));
}

TweenId Tween::value(Object& owner, float from, float to, double duration,
                     std::function<void(float)> on_update, TweenOptions options) {
  return start(owner, kNone, {from, 0}, {to, 0}, duration, std::move(options),
               std::move(on_update));
}

TweenId Tween::start(Object& o, unsigned channels, Vec2 from, Vec2 to, double duration,
                     TweenOptions options, std::function<void(float)> on_value) {
  if (channels != kNone)
    tweens_.drop_if([&](const Entry& e) { return e.key == &o && (e.channels & channels); });
  Entry e;
  e.target = Ref<Object>(&o);
  e.key = &o;
  e.span = {world_.time() + options.delay, duration};
  e.channels = channels;
  e.ease = options.ease;
  e.begun = channels == kNone;  // a plain value knows where it starts
  e.from = from;
  e.to = to;
  e.on_value = std::move(on_value);
  e.on_step = std::move(options.on_step);
  e.on_complete = std::move(options.on_complete);
  return tweens_.add(std::move(e));
}

Vec2 Tween::read(const Entry& e, const Object& o) {
  return e.channels == kScale ? o.local_scale() : o.local_position();
}

void Tween::write(Entry& e, Object& o, Vec2 v) {
  switch (e.channels) {
    case kX:
      o.set_local_position({v.x, o.local_position().y});
      break;
    case kY:
      o.set_local_position({o.local_position().x, v.y});
      break;
    case kPosition:
      o.set_local_position(v);
      break;
    case kScale:
      o.set_local_scale(v);
      break;
    default:
      if (e.on_value) e.on_value(v.x);
  }
}

void Tween::advance(World& world, double) {
  // Read the clock rather than summing frame times, so a tween ends on the same
  // reading of time as a routine that waited for it.
  const double now = world.time();
  tweens_.walk([now](Entry& e, Object& o) {
    if (!e.span.moves(now)) return;
    if (!e.begun) {
      e.from = read(e, o);
      e.begun = true;
    }
    const bool done = e.span.over(now);
    if (done) {
      write(e, o, e.to);  // the exact target, whatever the ease made of the last step
    } else {
      const float k = ease(e.ease, e.span.progress(now));
      write(e, o, {lerp(e.from.x, e.to.x, k), lerp(e.from.y, e.to.y, k)});
    }
    if (e.on_step && !e.dead) e.on_step();
    // A step callback may have cancelled or replaced this very tween.
    if (!done || e.dead) return;
    e.dead = true;
    if (e.on_complete) e.on_complete();
  });
}

}  // namespace eng
