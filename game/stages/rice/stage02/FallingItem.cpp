#include "game/stages/rice/stage02/FallingItem.h"

#include <array>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/tween/path_tween.h"

namespace game {
namespace {

// The three drop columns, left to right as the falltype counts them.
constexpr std::array<float, 3> kDropX = {0.0f, -1.09f, -1.7f};
constexpr float kTop = 5;
constexpr float kBottom = -6;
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
  eng::Ref<eng::Object> self(&object());
  paths->move(object(), PathPoints(), FallTime(), {.kind = Kind(), .on_complete = [self] {
                                                     if (eng::Object* o = self.get())
                                                       o->destroy(kRemoveAfter);
                                                   }});
}

void FallingItem::Delete() {
  if (eng::Rigidbody2D* body = rbody.get()) body->set_velocity({0, 0});
  if (auto* box = object().get<eng::BoxCollider2D>()) box->set_enabled(false);
  if (auto* paths = world().service<eng::PathTween>()) paths->cancel(object());
  object().destroy();
}

eng::Vec2 DroppingItem::StartPoint() const {
  return {kDropX[static_cast<size_t>(falltype) % kDropX.size()], kTop};
}

std::vector<eng::Vec2> DroppingItem::PathPoints() const {
  return {{StartPoint().x, kBottom}};
}

}  // namespace game
