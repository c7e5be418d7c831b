/*
 * Throws eggs and apples on a timer and turns the bread's reports into points, penalties and lost
 * lives. Each item is told its throw type by message and then moves itself. CatchBall, FailBall
 * and HitApple do nothing outside play.
 */
#include "game/stages/bread/stage03/GameManager_P03.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/common/MainController.h"
#include "game/stages/bread/stage03/BallMoving.h"

namespace game {

GameManager_P03::GameManager_P03() {
  expose("BallThrow", [this] { BallThrow(); });
  expose("SukaCatch", [this] { SukaCatch(); });
  expose("CatchBall", [this] { CatchBall(); });
  expose("FailBall", [this] { FailBall(); });
  expose("HitApple", [this] { HitApple(); });
}

GameManager::RuleCard GameManager_P03::StageRule() const {
  return {Stage3_Img,        Stage3_Img_J,      Stage3_RuleText_J, Stage3_RuleText_E,
          Stage3_RuleText_K, Stage3_RuleText_S, Stage3_RuleText_T};
}

void GameManager_P03::SetPlayerActive(bool on) {
  if (eng::Object* bread = player.get()) bread->set_active(on);
}

void GameManager_P03::SetupStage() {
  SetPlayerActive(false);
}

void GameManager_P03::ShowStage() {
  SetPlayerActive(true);
}

void GameManager_P03::InitStage() {
  SetLives(kLives);
  // Apples cost nothing in challenge mode, so there are no lives to show.
  if (MainController::isomakemode)
    for (int n = 1; n <= kLives; ++n)
      if (eng::Object* icon = LifeIcon(n)) icon->set_active(false);
  // The first throw comes at once instead of after a full interval.
  BallThrow();
  StartCount = 0;
}

void GameManager_P03::PerSecond() {
  // With an interval of 4, counts 1 to 3 wait and the fourth second throws.
  if (++StartCount >= BallGeneTime) {
    StartCount = 0;
    BallThrow();
  }
}

void GameManager_P03::BallThrow() {
  PlaySE(kThrowSound);
  // Draws 0, 1 and 2 out of 0 to 9 make an apple, the other seven an egg.
  const bool apple = world().random().range(0, 9) < kAppleInTen;
  eng::Object* item = world().spawn(apple ? applePrefab : eggPrefab, {0, 0});
  if (!item) return;
  // BallMoving::start reads this type to choose a straight rise or a path, so it must arrive
  // before start runs.
  item->send_message("setFallType", MainController::isomakemode ? BallMoving::kChallengeThrow
                                                                : BallMoving::kNormalThrow);
}

void GameManager_P03::SukaCatch() {
  PlaySE(kCatchPressSound);
}

// After the end (an apple took the last life, or the clock ran out, earlier
// in the same step) nothing scores and nothing costs.
void GameManager_P03::CatchBall() {
  if (!IsPlaying()) return;
  PlaySE(kCatchSound);
  AddScore(1, PlaceOf(player));
}

void GameManager_P03::FailBall() {
  if (!IsPlaying()) return;
  PlaySE(kMissSound);
  // At zero a miss only sounds, so it cannot push the score below zero.
  if (Score > 0) AddScore(-1, PlaceOf(player));
}

void GameManager_P03::HitApple() {
  if (!IsPlaying()) return;
  if (MainController::isomakemode)
    PlaySE(kMissSound);
  else
    LoseLife(kMissSound);
}

}  // namespace game
