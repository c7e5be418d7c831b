/*
 * Carries one jump from tap to landing or failure. Tap locks further taps and starts Jump; while
 * isMoving is set, on_trigger_enter notes the stone touched in mov and current_obj; Jump then
 * reads isJumpOK to settle the result. A landing unlocks taps, except on the top stone, where Hit
 * is raised and they stay locked until Reset. A failure runs NGAction, which raises Failed and
 * returns Pan to the floor. The static lists tell the stage of each event.
 */
#include "game/noodle/boss/stage04/ExB04_Player.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tween.h"
#include "game/common/SetActive.h"
#include "game/noodle/boss/stage04/ExB04_Stone.h"

namespace game {

ExB04_Player::ExB04_Player() {
  expose("Tap", [this] { Tap(); });
}

void ExB04_Player::awake() {
  start = object().local_position();
}

bool ExB04_Player::isTarget(std::string_view name) {
  return name == "ST01" || name == "ST02" || name == "ST03" || name == "ST04" || name == "ST05" ||
         name == kTopStone;
}

// Climbs from the body to the root that carries the component. At the floor mov is empty, so the
// result is null.
ExB04_Stone* ExB04_Player::StoneOf(eng::Object* body) const {
  for (eng::Object* o = body; o; o = o->parent())
    if (auto* stone = o->get<ExB04_Stone>()) return stone;
  return nullptr;
}

void ExB04_Player::CancelTweens() {
  if (auto* tween = world().service<eng::Tween>()) tween->cancel(object());
}

void ExB04_Player::Reload() {
  isTapOK = true;
  isJumpOK = false;
  // Tweens go before BackToFloor places the figure; one still running would go on changing the
  // position or scale just restored.
  CancelTweens();
  isMoving = false;
  SetActive(Default, true);
  SetActive(NG, false);
  mov.reset();
  // Forgetting the last stone lets the next climb touch that same stone again.
  current_obj.clear();
}

void ExB04_Player::BackToFloor() {
  object().set_local_position(start);
  object().set_local_scale({1, 1});
  current_position = 0;
  SetActive(StartObj, true);
}

void ExB04_Player::Reset() {
  stop_all_routines();
  Reload();
  BackToFloor();
}

void ExB04_Player::Tap() {
  if (!isTapOK) return;
  isTapOK = false;
  Tap_Sound.Raise();
  SetActive(Default, true);
  // While riding, the stone shows its own picture and this object stays where it landed. Moving it
  // to the stone's present place makes the jump start from where Pan is seen.
  if (ExB04_Stone* stone = StoneOf(mov.get())) {
    stone->PlayerSet(false);
    const eng::Vec2 at = stone->GetStonePosition();
    object().set_local_position(at);
  }
  if (current_position == 0) SetActive(StartObj, false);
  ++current_position;
  isMoving = true;
  isJumpOK = false;
  stop_routine(ac_jp);
  ac_jp = start_routine(Jump());
}

eng::Routine ExB04_Player::Jump() {
  // Tap has already counted the jump: the first one from the floor makes current_position 1 and so
  // uses marker 0.
  const int level = current_position - 1;
  const eng::Object* marker =
      level >= 0 && level < static_cast<int>(Stones.size()) ? Stones[level].get() : nullptr;
  const float height = marker ? marker->local_position().y : object().local_position().y;
  auto* tween = world().service<eng::Tween>();
  co_await eng::wait_seconds(kTakeOff);
  if (tween) tween->move_y(object(), height + kOvershoot, SPEED);
  co_await eng::wait_seconds(SPEED);
  // Contacts count from the tap to this point; one first made during the drop is ignored.
  isMoving = false;
  if (tween) tween->move_y(object(), height, INTERVAL);
  co_await eng::wait_seconds(INTERVAL);
  ExB04_Stone* stone = StoneOf(mov.get());
  if (isJumpOK && stone) {
    stone->PlayerSet(true);
    const eng::Vec2 at = stone->GetStonePosition();
    object().set_local_position(at);
    SetActive(Default, false);
    SetActive(NG, false);
    CancelTweens();
    isMoving = isJumpOK = false;
    if (current_obj == kTopStone) {
      stone->PlayerSet(false);
      Hit.Raise();
    } else {
      isTapOK = true;
    }
  } else {
    SetActive(Default, false);
    SetActive(NG, true);
    ac_jp = start_routine(NGAction());
  }
}

eng::Routine ExB04_Player::NGAction() {
  Failed_Sound.Raise();
  if (auto* tween = world().service<eng::Tween>()) tween->scale(object(), {0, 0}, kShrinkTime);
  co_await eng::wait_seconds(kFailTime);
  Failed.Raise();
  // The same steps as Reset without stopping the routines, since this is one of them.
  Reload();
  BackToFloor();
}

void ExB04_Player::on_trigger_enter(eng::Collider2D& other) {
  if (!isMoving) return;
  eng::Object& body = other.object();
  if (!isTarget(body.name())) return;
  eng::Object* stone = body.parent();
  // The contact's parent is the body, which bears the stone's name. The stone being left is
  // refused here, so touching it again cannot pass for a landing.
  if (!stone || stone->name() == current_obj) return;
  isJumpOK = true;
  current_obj = stone->name();
  mov = eng::Ref<eng::Object>(stone);
}

}  // namespace game
