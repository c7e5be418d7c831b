#pragma once
// Bread stage 1: a strip of bacon flaps up with a button and eats the foods
// that drift in from the right. Cod roe costs points, the bomb and leaving
// the screen end the stage.
#include <array>

#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "game/stages/common/GameManager.h"

namespace game {

class GameManager_P02 : public GameManager {
 public:
  static constexpr int kTaracoPenalty = 50;

  GameManager_P02();

  eng::Ref<eng::Object> player;
  // The item templates, one per tag: six foods, the bomb and the cod roe.
  eng::Prefab Float01, Float02, Float03, Float04, Float05, Float06, Float07, FloatTaraco;

  Sprite Stage1_Img, Stage1_Img_J;
  Sprite Stage1_RuleText_J, Stage1_RuleText_E, Stage1_RuleText_K, Stage1_RuleText_S,
      Stage1_RuleText_T;

  // The bacon's calls back into the stage.
  void BaconJump();
  void GetFloat(int sc);
  void HitTaraco();
  void HitBomb();
  void OutArea();
  // One item from the right edge, drawn by the mode's odds.
  void FloatStart();

 protected:
  RuleCard StageRule() const override;
  void SetupStage() override;
  void ShowStage() override;
  void InitStage() override;
  void PerSecond() override;

 private:
  const eng::Prefab& PickFloat();
};

}  // namespace game
