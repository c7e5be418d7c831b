/*
 * Blocks touches by putting an invisible element over the whole screen on its own canvas, and
 * destroys that canvas to let them through again.
 */
#include "sdk/ads/touch_shield.h"

#include <limits>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace sdk {
namespace {

// Takes touches, shows nothing: the ad draws itself on its own layer.
class ShieldGraphic : public eng::Graphic {
 public:
  void draw(eng::Renderer&, float) override {}
};

}  // namespace

bool TouchShield::raised() const {
  const eng::Object* s = shield_.get();
  // A shield being destroyed counts as down, so raise() after lower() in the same frame builds a
  // new one.
  return s && !s->destroying();
}

void TouchShield::raise() {
  if (raised()) return;
  eng::Object& canvas = eng::make_canvas(world_, kName, std::numeric_limits<int>::max());
  // Keeps a scene load from removing the shield under a running ad.
  canvas.dont_destroy_on_load();
  eng::Object& cover = world_.create("AdTouchCover", &canvas);
  auto& rect = cover.add<eng::UiRect>();
  rect.set_anchors({0, 0}, {1, 1});
  rect.set_size_delta({0, 0});
  cover.add<ShieldGraphic>();
  shield_ = eng::Ref<eng::Object>(&canvas);
}

void TouchShield::lower() {
  if (raised()) shield_->destroy();
}

}  // namespace sdk
