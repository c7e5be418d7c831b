#pragma once
// Bread stage 3: a slice of bread moves left and right under the eggs and
// apples thrown up from below. Catch an egg just as it reaches the bread for
// a point; an egg that lands without a catch costs one, an apple a life.
// In challenge mode apples cost nothing and most throws swing on curves.
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "game/stages/common/GameManager.h"

namespace game {

class GameManager_P03 : public GameManager {
 public:
  static constexpr int kLives = 3;
  // Out of ten throws, this many are apples.
  static constexpr int kAppleInTen = 3;
  static constexpr int kCatchSound = 28;
  static constexpr int kCatchPressSound = 29;
  static constexpr int kMissSound = 30;
  static constexpr int kThrowSound = 31;

  GameManager_P03();

  // The bread, carrying PanManager.
  eng::Ref<eng::Object> player;
  // Each makes a thrown item with BallMoving and a round trigger.
  eng::Prefab applePrefab, eggPrefab;

  Sprite Stage3_Img, Stage3_Img_J;
  Sprite Stage3_RuleText_J, Stage3_RuleText_E, Stage3_RuleText_K, Stage3_RuleText_S,
      Stage3_RuleText_T;

  // Seconds since the last throw, and how many pass between two.
  int StartCount = 0;
  int BallGeneTime = 4;

  // One egg or apple at the world's origin; its behaviour puts it in a lane.
  void BallThrow();
  // The bread's calls back into the stage.
  void SukaCatch();
  void CatchBall();
  void FailBall();
  void HitApple();

 protected:
  RuleCard StageRule() const override;
  void SetupStage() override;
  void ShowStage() override;
  void InitStage() override;
  void PerSecond() override;

 private:
  void SetPlayerActive(bool on);
};

}  // namespace game
