/*
 * Raises isCollision when a non-kinematic body is in the zone; it never lowers it, leaving that to
 * the stage.
 */
#include "game/stages/rice/stage03/CameraController.h"

#include "engine/physics/rigidbody2d.h"

namespace game {

bool CameraController::isCollision = false;

void CameraController::on_trigger_stay(eng::Collider2D& other) {
  const eng::Rigidbody2D* body = other.attached_body();
  if (body && body->type() != eng::BodyType::kKinematic) isCollision = true;
}

}  // namespace game
