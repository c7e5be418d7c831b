#include "game/stages/rice/stage05/PullObjectManager.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_rect.h"
#include "game/stages/rice/stage05/GameManager_G03.h"

namespace game {

PullObjectManager::PullObjectManager() {
  expose("SetReady", [this] { SetReady(); });
}

void PullObjectManager::start() {
  rbody = eng::Ref<eng::Rigidbody2D>(object().get<eng::Rigidbody2D>());
  isReady = true;
}

bool PullObjectManager::Playing() const {
  const GameManager_G03* m = gameManager.get();
  return m && m->IsPlaying();
}

void PullObjectManager::SetArrowActive(bool on) {
  if (eng::Object* arrow = Arrow.get()) arrow->set_active(on);
}

void PullObjectManager::setShow(bool show) {
  if (auto* sprite = object().get<eng::SpriteRenderer>())
    sprite->color = {1, 1, 1, show ? 1.0f : 0.0f};
}

void PullObjectManager::setObject() {
  setShow(true);
  GameManager_G03* m = gameManager.get();
  auto* sprite = object().get<eng::SpriteRenderer>();
  if (++NattouCount >= kNattouEvery) {
    NattouCount = 0;
    isNattou = true;
    if (sprite) sprite->picture = nattou;
    if (m) m->setBaseObj(true);
  } else {
    isNattou = false;
    const Sprite* kinds[kKinds] = {&kyuri, &nasu, &ninjin};
    if (sprite) sprite->picture = *kinds[world().random().range(0, kKinds - 1)];
    if (m) m->setBaseObj(false);
  }
  setObj = true;
}

void PullObjectManager::Move(float vx, float vy) {
  if (eng::Rigidbody2D* body = rbody.get()) body->set_velocity({vx, vy});
  isMoving = true;
}

void PullObjectManager::SetReady() {
  if (GameManager_G03* m = gameManager.get())
    m->result = isSuccess ? GameManager_G03::STATUS02::SUCCESS : GameManager_G03::STATUS02::FAILED;
  isMoving = false;
  isReady = true;
  Check = false;
  setObj = false;
}

float PullObjectManager::GetAim(eng::Vec2 p1, eng::Vec2 p2) {
  const eng::Vec2 d = p2 - p1;
  return std::atan2(d.y, d.x) * 57.29578f;
}

void PullObjectManager::update() {
  if (isDraging && !isMoving) {
    if (eng::Object* arrow = Arrow.get()) arrow->set_rotation(GetAim(startPosition, pullPosition));
  } else if (isReady) {
    if (!setObj) setObject();
    SetArrowActive(false);
    if (eng::Object* arrow = Arrow.get()) arrow->set_position(kStart);
    object().set_position(kStart);
  } else if (isMoving) {
    Brake();
  }
  // Only a flight still under way can leave the table: a vegetable that has
  // just stopped out there is already judged, and judging it again would
  // take a second life for the one throw.
  const eng::Vec2 at = object().position();
  if (isMoving && (std::fabs(at.x) > kAreaX || std::fabs(at.y) > kAreaY)) LeaveArea();
}

void PullObjectManager::Brake() {
  eng::Rigidbody2D* body = rbody.get();
  if (!body) return;
  // Every frame, as the slingshot has always felt at sixty frames a second.
  const eng::Vec2 v = body->velocity() * kBrake;
  body->set_velocity(v);
  if (v.length() > kStopSpeed) return;
  body->set_velocity({0, 0});
  Check = true;
  isSuccess = false;
  isMoving = false;
  if (GameManager_G03* m = gameManager.get()) m->SetResult(false);
  invoke("SetReady", kJudgeTime);
}

void PullObjectManager::LeaveArea() {
  if (eng::Rigidbody2D* body = rbody.get()) body->set_velocity({0, 0});
  isSuccess = false;
  GameManager_G03* m = gameManager.get();
  if (m) {
    m->SetResult(false);
    m->result = GameManager_G03::STATUS02::FAILED;
  }
  isMoving = false;
  isReady = true;
  Check = false;
  setObj = false;
}

void PullObjectManager::on_begin_drag(const eng::PointerEvent& e) {
  // Only the vegetable waiting in the slingshot can be pulled: one already
  // thrown and waiting for its judgement is out of play (and hidden), and
  // pulling it would throw it a second time from wherever it lay.
  if (isDraging || isMoving || !isReady || !Playing()) return;
  SetArrowActive(true);
  isSuccess = false;
  isDraging = true;
  isReady = false;
  Check = false;
  startPosition = eng::screen_to_canvas(e.position);
  pullPosition = startPosition;
  const eng::Camera* camera = mainCamera.get();
  eng::Object* arrow = Arrow.get();
  if (camera && arrow) {
    const eng::Vec2 local = object().inverse_transform_point(camera->screen_to_world(e.position));
    arrow->set_local_position({local.x, object().local_position().y});
  }
}

void PullObjectManager::on_drag(const eng::PointerEvent& e) {
  if (isDraging && !isMoving) pullPosition = eng::screen_to_canvas(e.position);
}

void PullObjectManager::on_end_drag(const eng::PointerEvent& e) {
  if (!isDraging || isMoving) return;
  if (GameManager_G03* m = gameManager.get()) {
    m->ObjectPull();
    m->NattouMode = false;
  }
  isDraging = false;
  const eng::Vec2 end = eng::screen_to_canvas(e.position);
  Move((end.x - startPosition.x) * kLaunch, (end.y - startPosition.y) * kLaunch);
}

void PullObjectManager::on_trigger_enter(eng::Collider2D& other) {
  if (other.object().tag() != kTargetTag) return;
  // Only a throw in flight lands. The bed hopping onto a vegetable that has
  // already stopped short (challenge mode moves it between throws) would
  // otherwise turn that miss into a point and judge the throw twice.
  if (!isMoving || Check) return;
  isSuccess = true;
  if (GameManager_G03* m = gameManager.get()) m->SetResult(true);
  if (eng::Rigidbody2D* body = rbody.get()) body->set_velocity({0, 0});
  speedKeepCount = 0;
  isMoving = false;
  Check = true;
  invoke("SetReady", kJudgeTime);
}

}  // namespace game
