#include "game/stages/rice/stage02/FallingItem.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/tween/path_tween.h"

namespace game {
namespace {

// It lingers below the screen for a moment before it goes.
constexpr double kRemoveAfter = 1;

}  // namespace

FallingItem::FallingItem() {
  expose_int("setFallType", [this](int type) { falltype = type; });
  expose_int("setFast", [this](int) { FastMode = true; });
  // Challenge mode only brings the bombs more often; the pieces themselves
  // fall as in the normal game.
  expose_int("setChallengeMode", [](int) {});
}

double FallingItem::FallTime() const {
  const FallTimes t = Times();
  return FastMode ? t.fast : t.normal;
}

void FallingItem::start() {
  if (!rbody) rbody = eng::Ref<eng::Rigidbody2D>(object().get<eng::Rigidbody2D>());
  object().set_position(StartPoint());
  auto* paths = world().service<eng::PathTween>();
  if (!paths) return;
  auto remove = [self = eng::Ref<eng::Object>(&object())] {
    if (eng::Object* o = self.get()) o->destroy(kRemoveAfter);
  };
  paths->move(object(), PathPoints(), FallTime(), {.kind = Kind(), .on_complete = remove});
}

void FallingItem::Delete() {
  if (eng::Rigidbody2D* body = rbody.get()) body->set_velocity({0, 0});
  if (auto* box = object().get<eng::BoxCollider2D>()) box->set_enabled(false);
  if (auto* paths = world().service<eng::PathTween>()) paths->cancel(object());
  object().destroy();
}

}  // namespace game
