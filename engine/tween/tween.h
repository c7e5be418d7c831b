#pragma once
// Tweens of an object's local x, local y, local position and scale, and of
// plain values. A tween belongs to its object: when the object is gone the tween
// is dropped without another callback. A new tween of a property drops any
// older one of that object that moves the same axis (position covers x and y),
// without its completion: the last request wins.
//
//   tween.move_x(card, 2.5f, 0.3, {.ease = Ease::OutQuad, .on_complete = [&] { Flip(); }});
//
// A tween takes its starting value in the first frame it moves, so one made
// while another still runs starts from where that one left the object.
#include <functional>

#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_list.h"

namespace eng {

class Object;
class World;

struct TweenOptions {
  Ease ease = Ease::Linear;
  double delay = 0;  // seconds of game time before it starts moving
  // After every frame that moved it, the last one included.
  std::function<void()> on_step;
  // Once, after the last step, when the target has been reached exactly.
  std::function<void()> on_complete;
};

class Tween : public System {
 public:
  explicit Tween(World& world) : world_(world) {}

  TweenId move_x(Object& o, float x, double duration, TweenOptions options = {});
  TweenId move_y(Object& o, float y, double duration, TweenOptions options = {});
  TweenId move(Object& o, Vec2 to, double duration, TweenOptions options = {});
  TweenId scale(Object& o, Vec2 to, double duration, TweenOptions options = {});
  // A plain value, handed to on_update every step (exactly `to` at the end);
  // it lives as long as its owner. Value tweens never replace one another.
  TweenId value(Object& owner, float from, float to, double duration,
                std::function<void(float)> on_update, TweenOptions options = {});

  void cancel(TweenId id) { tweens_.drop(id); }
  void cancel(const Object& o) { tweens_.drop(o); }
  void cancel_all() {
    tweens_.drop_if([](const auto&) { return true; });
  }
  void cancel_scene(int scene) { tweens_.drop_scene(scene); }
  // Started and neither finished, cancelled, replaced nor bereft of its object.
  bool running(TweenId id) const { return tweens_.running(id); }
  size_t count() const { return tweens_.size(); }

  void advance(World& world, double dt) override;
  double next_due(const World&) const override { return tweens_.next_start(); }

 private:
  // Axes a tween writes; two tweens of one object clash when they share one.
  enum Channel : unsigned { kNone = 0, kX = 1, kY = 2, kPosition = kX | kY, kScale = 4 };
  struct Entry : TweenBase {
    unsigned channels = kNone;
    Ease ease = Ease::Linear;
    bool begun = false;
    Vec2 from, to;
    std::function<void(float)> on_value;
    std::function<void()> on_step;
    std::function<void()> on_complete;
  };

  TweenId start(Object& o, unsigned channels, Vec2 from, Vec2 to, double duration,
                TweenOptions options, std::function<void(float)> on_value = {});
  static Vec2 read(const Entry& e, const Object& o);
  static void write(Entry& e, Object& o, Vec2 v);

  World& world_;
  TweenList<Entry> tweens_;
};

}  // namespace eng
