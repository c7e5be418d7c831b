/*
 * Runs a stage where a ball is sent at a target that jumps between fixed spots. Each frame update
 * follows the ball: when it becomes ready a new target is laid out, and a waiting result is turned
 * into a point or a lost life. Once a second PerSecond may move the target, unless the ball is
 * moving. state ties one layout to one ready ball, and result is set to FINISH once it has been
 * counted.
 */
#include "game/stages/rice/stage05/GameManager_G03.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/common/MainController.h"
#include "game/common/SetActive.h"
#include "game/stages/rice/stage05/PullObjectManager.h"

namespace game {

GameManager_G03::GameManager_G03() {
  expose("ObjectPull", [this] { ObjectPull(); });
  expose("ReleaseObj", [this] { ReleaseObj(); });
}

GameManager::RuleCard GameManager_G03::StageRule() const {
  return {Stage5_Img,        Stage5_Img_J,      Stage5_RuleText_J, Stage5_RuleText_E,
          Stage5_RuleText_K, Stage5_RuleText_S, Stage5_RuleText_T};
}

eng::Vec2 GameManager_G03::SpotPosition(int spot) {
  // The places are kept in pixels and turned into world units here. The index isn't checked, so
  // callers must stay within 0 to kSpots - 1.
  return kSpotPlaces[spot] / eng::SpriteRenderer::kPixelsPerUnit;
}

void GameManager_G03::SetupStage() {
  if (PullObjectManager* b = ball.get()) b->object().set_active(false);
  SetActive(obj01, false);
  if (eng::SpriteRenderer* mark = Hantei.get()) mark->object().set_active(false);
}

void GameManager_G03::InitStage() {
  SetLives(kLives);
  state = STATUS01::NOTREADY;
  if (PullObjectManager* b = ball.get()) b->object().set_active(true);
}

bool GameManager_G03::BallFlying() const {
  const PullObjectManager* b = ball.get();
  return b && b->isMoving;
}

void GameManager_G03::update() {
  GameManager::update();
  // The base update runs in any case and may change whether play goes on, so this is asked after
  // it.
  if (!IsPlaying()) return;
  PullObjectManager* b = ball.get();
  if (!b) return;
  // READY, set in setObject, stops the target from being laid out again every frame while the ball
  // waits; the next layout needs isReady to drop first.
  if (b->isReady && state == STATUS01::NOTREADY) {
    if (eng::SpriteRenderer* mark = Hantei.get()) mark->object().set_active(false);
    setObject();
  }
  if (!b->isReady && state == STATUS01::READY) state = STATUS01::NOTREADY;
  if (result == STATUS02::SUCCESS) {
    // Changed before the points are given, so one throw counts once and the FAILED test below
    // can't match in the same frame.
    result = STATUS02::FINISH;
    PlaySE(kHitSound);
    AddScore(1);
  }
  if (result == STATUS02::FAILED) {
    result = STATUS02::FINISH;
    LoseLife(kMissSound);
  }
}

void GameManager_G03::PerSecond() {
  // The target holds still during a flight, and the every-other-second switch below pauses with
  // it.
  if (BallFlying()) return;
  // This mode moves the target every second and takes precedence over challenge mode's slower
  // pace.
  if (NattouMode) {
    setRandomMove();
  } else if (MainController::isomakemode) {
    // Every other second.
    ChallengeMode_Stay = !ChallengeMode_Stay;
    if (ChallengeMode_Stay) setRandomMove();
  }
}

void GameManager_G03::setObject() {
  SetActive(obj01, true);
  const int face = world().random().range(0, kFaces - 1);
  const eng::Ref<eng::Object>* faces[kFaces] = {&Face01, &Face02, &Face03, &Face04};
  // Exactly one face is left on, whichever was showing before.
  for (int i = 0; i < kFaces; ++i) SetActive(*faces[i], i == face);
  MoveTo(world().random().range(0, kSpots - 1));
  state = STATUS01::READY;
}

void GameManager_G03::setRandomMove() {
  // The current spot isn't excluded, so a move can leave the target where it is.
  MoveTo(world().random().range(0, kSpots - 1));
}

void GameManager_G03::MoveTo(int spot) {
  if (eng::Object* bed = obj01.get()) bed->set_local_position(SpotPosition(spot));
}

void GameManager_G03::SetResult(bool isSuccess) {
  eng::SpriteRenderer* mark = Hantei.get();
  if (mark) mark->picture = isSuccess ? Maru : Batsu;
  if (PullObjectManager* b = ball.get()) b->setShow(false);
  if (mark) {
    // Taken in world coordinates, so the mark lands on the target whatever their parents are. It
    // stays until update sees the next ready ball.
    if (eng::Object* bed = obj01.get()) mark->object().set_position(bed->position());
    mark->object().set_active(true);
  }
}

void GameManager_G03::setBaseObj(bool isNattou) {
  NattouMode = isNattou;
  if (eng::SpriteRenderer* base = Base.get()) base->picture = isNattou ? Base_Nattou : Base_Nuka;
}

void GameManager_G03::ObjectPull() {
  PlaySE(kPullSound);
}

}  // namespace game
