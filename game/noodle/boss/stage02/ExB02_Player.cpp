/*
 * Turns a touch into a change of face and a catch. on_trigger_enter passes the touched picture's
 * name to SetPlayer, which starts the face routine, and then reports the catch to the throwable
 * through HitObj.
 */
#include "game/noodle/boss/stage02/ExB02_Player.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "game/common/SetActive.h"
#include "game/noodle/boss/stage02/ExB02_Target.h"

namespace game {

bool ExB02_Player::isTarget(std::string_view name) {
  return name == ExB02_Target::kEgg || name == ExB02_Target::kTougarashi;
}

void ExB02_Player::Show(const eng::Ref<eng::Object>& face) {
  for (const auto* o : {&DefaultImg, &CatchImg, &DamageImg}) SetActive(*o, *o == face);
}

eng::Routine ExB02_Player::Action(eng::Ref<eng::Object> face) {
  co_await eng::wait_seconds(kFaceDelay);
  Show(face);
  co_await eng::wait_seconds(kFaceTime);
  Show(DefaultImg);
}

void ExB02_Player::SetPlayer(std::string_view name) {
  // Both are stopped, or the older routine would bring DefaultImg back too soon: with catches at 0
  // and 0.5 s, at 0.7 instead of 1.2.
  stop_routine(ac_ok);
  stop_routine(ac_ng);
  ac_ok = ac_ng = 0;
  if (name == ExB02_Target::kEgg)
    ac_ok = start_routine(Action(CatchImg));
  else if (name == ExB02_Target::kTougarashi)
    ac_ng = start_routine(Action(DamageImg));
}

void ExB02_Player::on_trigger_enter(eng::Collider2D& other) {
  eng::Object& body = other.object();
  if (!isTarget(body.name())) return;
  SetPlayer(body.name());
  // The touched bodies are the kind pictures; ExB02_Target sits on their parent.
  if (eng::Object* parent = body.parent())
    if (auto* target = parent->get<ExB02_Target>()) target->HitObj();
}

}  // namespace game
