#include "game/stages/rice/stage04/BillMoving.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"

namespace game {

BillMoving::BillMoving() {
  expose("Delete", [this] { Delete(); });
}

void BillMoving::start() {
  rbody = eng::Ref<eng::Rigidbody2D>(object().get<eng::Rigidbody2D>());
  float y = kGroundY;
  if (IsEgg(object().tag())) {
    // The egg floats: its body is left to the physics, but never drops.
    if (eng::Rigidbody2D* body = rbody.get()) {
      body->set_type(eng::BodyType::kDynamic);
      body->set_constraints({.x = false, .y = true, .rotation = true});
    }
    y = kEggY[world().random().range(0, static_cast<int>(kEggY.size()) - 1)];
  }
  currentPosition = kStartX;
  object().set_local_position({currentPosition, y});
}

void BillMoving::fixed_update() {
  currentPosition -= kStepX;
  object().set_local_position({currentPosition, object().local_position().y});
  // Past the edge it slides on; its removal is asked for once, not again
  // every step until it happens.
  if (currentPosition < kEndX && !leaving_) {
    leaving_ = true;
    object().destroy(kLinger);
  }
}

void BillMoving::on_trigger_enter(eng::Collider2D& other) {
  // An egg that comes out on top of another piece (both spawned in the same
  // second) would be inside it: the egg gives way.
  if (!IsEgg(object().tag())) return;
  const eng::Object& o = other.object();
  const bool piece = o.get<BillMoving>() || (o.parent() && o.parent()->get<BillMoving>());
  if (piece && &o != &object()) Delete();
}

void BillMoving::Delete() {
  if (eng::Rigidbody2D* body = rbody.get()) body->set_velocity({0, 0});
  for (eng::Collider2D* c : object().get_all<eng::Collider2D>()) c->set_enabled(false);
  for (eng::Object* child : object().children())
    for (eng::Collider2D* c : child->get_all<eng::Collider2D>()) c->set_enabled(false);
  object().destroy();
}

}  // namespace game
