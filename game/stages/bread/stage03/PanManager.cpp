/*
 * Moves the player object between two edges and decides what happens when eggs and apples touch
 * it. The button handlers record a direction or a raised catch; fixed_update turns the direction
 * into a velocity, and the trigger callbacks use the catch flag. An egg spans two callbacks:
 * on_trigger_enter resets CatchLimit and isSuccess, then on_trigger_stay counts steps until a
 * catch or a miss. Results are reported to gameManager.
 */
#include "game/stages/bread/stage03/PanManager.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/stages/bread/stage03/BallMoving.h"
#include "game/stages/bread/stage03/GameManager_P03.h"

namespace game {

// The hold buttons and FlashFace refer to these methods by name, so each string must match its
// caller exactly.
PanManager::PanManager() {
  expose("PushLeftButton", [this] { PushLeftButton(); });
  expose("PushRightButton", [this] { PushRightButton(); });
  expose("PushCatchButton", [this] { PushCatchButton(); });
  expose("ReleaseMoveButton", [this] { ReleaseMoveButton(); });
  expose("ResetFace", [this] { ResetFace(); });
}

bool PanManager::Playing() const {
  const GameManager_P03* m = gameManager.get();
  return m && m->IsPlaying();
}

void PanManager::PushLeftButton() {
  current_sprite = MOVE_DIR::LEFT;
  // MoveRight serves for left as well, since fixed_update mirrors the object with a negative x
  // scale.
  ShowFace(MoveRight);
  moveDirection = MOVE_DIR::LEFT;
}

void PanManager::PushRightButton() {
  current_sprite = MOVE_DIR::RIGHT;
  ShowFace(MoveRight);
  moveDirection = MOVE_DIR::RIGHT;
}

void PanManager::PushCatchButton() {
  isCatching = true;
  ShowFace(CatchFace02);
  // The catch sounds whether or not an egg is near.
  if (GameManager_P03* m = gameManager.get(); m && m->IsPlaying()) m->SukaCatch();
}

void PanManager::ReleaseMoveButton() {
  moveDirection = MOVE_DIR::STOP;
  ShowFace(MoveRight);
  isCatching = false;
}

void PanManager::ResetFace() {
  if (current_sprite == MOVE_DIR::RIGHT) ShowFace(MoveRight);
  if (current_sprite == MOVE_DIR::LEFT) ShowFace(MoveLeft);
}

void PanManager::ShowFace(const Sprite& face) {
  if (auto* sprite = object().get<eng::SpriteRenderer>()) sprite->picture = face;
}

void PanManager::FlashFace(const Sprite& face) {
  ShowFace(face);
  invoke("ResetFace", kFaceTime);
}

void PanManager::fixed_update() {
  // Once the stage is over the buttons drive nothing.
  const MOVE_DIR dir = Playing() ? moveDirection : MOVE_DIR::STOP;
  if (dir == MOVE_DIR::STOP) {
    moveSpeed = 0;
  } else {
    const bool right = dir == MOVE_DIR::RIGHT;
    moveSpeed = right ? MOVE_SPEED : -MOVE_SPEED;
    object().set_local_scale({right ? kScale : -kScale, kScale});
  }
  eng::Rigidbody2D* body = rbody.get();
  if (!body) return;
  // At the screen's edge it stops rather than slide out of sight.
  const float step = static_cast<float>(world().delta_time());
  const float x = object().position().x;
  // The target is clamped before the speed is derived, so the step ends on the edge. At x = 2.24
  // with edgeX 2.25 and a 0.02 s step, full speed would reach 2.30; dx becomes 0.01 and the speed
  // 0.5.
  const float dx = std::clamp(x + moveSpeed * step, -edgeX, edgeX) - x;
  body->set_velocity({dx / step, body->velocity().y});
}

void PanManager::on_trigger_enter(eng::Collider2D& other) {
  if (!Playing()) return;
  eng::Object& item = other.object();
  if (item.tag() == BallMoving::kEggTag) {
    // A new egg: it has this contact's first steps to be caught in.
    isSuccess = false;
    CatchLimit = 0;
  } else if (item.tag() == BallMoving::kAppleTag) {
    FlashFace(HitFace);
    if (GameManager_P03* m = gameManager.get()) m->HitApple();
    if (auto* apple = item.get<BallMoving>()) apple->Delete();
  }
}

void PanManager::on_trigger_stay(eng::Collider2D& other) {
  if (!Playing()) return;
  eng::Object& item = other.object();
  if (item.tag() != BallMoving::kEggTag) return;
  GameManager_P03* m = gameManager.get();
  auto* egg = item.get<BallMoving>();
  // Raised before the test, so steps 1 to 5 can catch and step 6 loses the egg. isSuccess bars a
  // second catch until another egg enters or a miss clears it. Both outcomes go on to the Delete
  // below.
  if (++CatchLimit < kCatchSteps) {
    if (!isCatching || isSuccess) return;
    isSuccess = true;
    FlashFace(CatchFace);
    if (m) m->CatchBall();
  } else {
    FlashFace(FailFace);
    isSuccess = false;
    if (m) m->FailBall();
  }
  if (egg) egg->Delete();
}

}  // namespace game
