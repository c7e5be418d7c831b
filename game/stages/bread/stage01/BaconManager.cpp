#include "game/stages/bread/stage01/BaconManager.h"

#include <array>
#include <string_view>

#include "engine/core/object.h"
#include "game/stages/bread/stage01/FloatMoving.h"
#include "game/stages/bread/stage01/GameManager_P02.h"

namespace game {
namespace {

struct Food {
  std::string_view tag;
  int points;
};
constexpr std::array<Food, 6> kFoods{{{"Float01", 20},
                                      {"Float02", 10},
                                      {"Float03", 15},
                                      {"Float04", 5},
                                      {"Float05", 5},
                                      {"Float06", 20}}};

}  // namespace

BaconManager::BaconManager() {
  expose("PushUpButton", [this] { PushUpButton(); });
  expose("ReleaseMoveButton", [this] { ReleaseMoveButton(); });
  expose("ResetFace", [this] { ResetFace(); });
}

void BaconManager::PushUpButton() {
  GameManager_P02* m = gameManager.get();
  if (!m || !m->IsPlaying()) return;
  m->BaconJump();
  if (eng::Rigidbody2D* body = rbody.get()) {
    body->set_velocity({0, 0});
    body->add_force({0, jumpPower});
  }
}

void BaconManager::ReleaseMoveButton() {
  moveDirection = MOVE_DIR::DOWN;
}

void BaconManager::ResetFace() {
  ShowFace(NomalFace);
}

void BaconManager::ShowFace(const Sprite& face) {
  if (auto* sprite = object().get<eng::SpriteRenderer>()) sprite->picture = face;
}

void BaconManager::fixed_update() {
  currentYPos = object().local_position().y;
  // Asked every step while it is out; the stage ends on the first.
  if (currentYPos > kOutArea || currentYPos < -kOutArea)
    if (GameManager_P02* m = gameManager.get()) m->OutArea();
}

void BaconManager::on_trigger_enter(eng::Collider2D& other) {
  GameManager_P02* m = gameManager.get();
  // Once play is over nothing more is eaten, and nothing is taken away.
  if (!m || !m->IsPlaying()) return;
  eng::Object& item = other.object();
  FloatMoving* moving = item.get<FloatMoving>();
  if (!moving) return;
  const std::string_view tag = item.tag();
  bool eaten = false;
  for (const Food& food : kFoods) {
    if (tag != food.tag) continue;
    ShowFace(EatFace);
    invoke("ResetFace", kFaceTime);
    m->GetFloat(food.points);
    eaten = true;
  }
  if (tag == "FloatTaraco") {
    ShowFace(HitFace);
    invoke("ResetFace", kFaceTime);
    m->HitTaraco();
    eaten = true;
  } else if (tag == "Float07") {
    // The bomb's face stays: the stage is over, and a face still due to
    // go back from an earlier bite must not undo it.
    cancel_invoke("ResetFace");
    ShowFace(HitFace);
    m->HitBomb();
    eaten = true;
  }
  if (eaten) moving->Delete();
}

}  // namespace game
