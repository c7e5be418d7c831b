#include "game/stages/rice/stage01/MisoshiruManager.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/stages/rice/stage01/GameManager_G05.h"
#include "game/stages/rice/stage01/OkazuMoving.h"

namespace game {

MisoshiruManager::MisoshiruManager() {
  expose("PushLeftButton", [this] { PushLeftButton(); });
  expose("PushRightButton", [this] { PushRightButton(); });
  expose("ReleaseMoveButton", [this] { ReleaseMoveButton(); });
  expose("ResetFace", [this] { ResetFace(); });
}

void MisoshiruManager::start() {
  rbody = eng::Ref<eng::Rigidbody2D>(object().get<eng::Rigidbody2D>());
}

void MisoshiruManager::fixed_update() {
  Move();
  if (!isHitting) Blink();
}

void MisoshiruManager::Move() {
  // Once the stage is over the buttons drive nothing.
  const GameManager_G05* manager = gameManager.get();
  const MOVE_DIR dir = manager && manager->IsPlaying() ? moveDirection : MOVE_DIR::STOP;
  switch (dir) {
    case MOVE_DIR::RIGHT:
      moveSpeed = MOVE_SPEED;
      object().set_local_scale({kScale, kScale});
      break;
    case MOVE_DIR::LEFT:
      moveSpeed = -MOVE_SPEED;
      object().set_local_scale({-kScale, kScale});
      break;
    case MOVE_DIR::STOP:
      moveSpeed = 0;
      break;
  }
  eng::Rigidbody2D* body = rbody.get();
  if (!body) return;
  // The step would carry it past the table's edge: only as far as the edge.
  const float step = static_cast<float>(world().delta_time());
  const float x = object().position().x;
  const float to = std::clamp(x + moveSpeed * step, -edgeX, edgeX);
  body->set_velocity({(to - x) / step, body->velocity().y});
}

void MisoshiruManager::Blink() {
  runFaceTime += static_cast<float>(world().delta_time());
  if (runFaceTime <= kFaceTime) return;
  runFaceTime = 0;
  isRun01 = !isRun01;
  ShowFace(isRun01 ? NomalFace01 : NomalFace02);
}

void MisoshiruManager::ResetFace() {
  isRun01 = true;
  isHitting = false;
  ShowFace(NomalFace01);
}

void MisoshiruManager::ShowFace(const Sprite& face) {
  if (auto* sprite = object().get<eng::SpriteRenderer>()) sprite->picture = face;
}

void MisoshiruManager::on_trigger_enter(eng::Collider2D& other) {
  eng::Object& item = other.object();
  GameManager_G05* manager = gameManager.get();
  if (item.tag() == OkazuMoving::kOchaTag) {
    if (manager) manager->GetOcha();
  } else if (item.tag() == OkazuMoving::kOkazuTag) {
    ShowFace(HitFace);
    isHitting = true;
    // Every hit brings its own way back, so two quick hits end the face 1 s
    // after the first.
    invoke("ResetFace", kHitFaceTime);
    if (manager) manager->HitOkazu();
  } else {
    return;
  }
  if (auto* moving = item.get<OkazuMoving>()) moving->Delete();
  // Caught or hit, the bowl stops; a held button sets it off again next step.
  if (eng::Rigidbody2D* body = rbody.get()) body->set_velocity({0, 0});
}

}  // namespace game
