#pragma once
// Rice stage 1: a bowl of miso soup slides left and right to catch the cups of
// tea rising up the table (one point each) and to dodge the side dishes that
// rise with them (one life each).
#include <array>

#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "game/stages/common/GameManager.h"

namespace game {

class GameManager_G05 : public GameManager {
 public:
  static constexpr int kOkazuKinds = 7;
  static constexpr int kLives = 3;
  static constexpr int kChallengeLives = 1;
  static constexpr int kOchaGeneTime = 2;
  static constexpr int kChallengeOchaGeneTime = 1;
  static constexpr int kGetOchaSound = 11;
  static constexpr int kHitOkazuSound = 12;

  GameManager_G05();

  // The miso-soup bowl, carrying MisoshiruManager.
  eng::Ref<eng::Object> player;
  // Each makes a rising item with OkazuMoving and a round trigger: the tea
  // is tagged "Ocha", the side dishes "Okazu".
  std::array<eng::Prefab, kOkazuKinds> okazuPrefabs;
  eng::Prefab ochaPrefab;
  eng::Ref<eng::Object> Goal;

  Sprite Stage1_Img, Stage1_Img_J;
  Sprite Stage1_RuleText_J, Stage1_RuleText_E, Stage1_RuleText_K, Stage1_RuleText_S,
      Stage1_RuleText_T;

  // Seconds since the last side dish, and how many pass between two.
  int StartCount = 0;
  int OkazuGeneTime = 3;
  // The same for the tea; the interval is set when play begins.
  int OchaStartCount = 0;
  int OchaGeneTime = 0;

  // One rising item at the world's origin; its behaviour puts it in a lane.
  void OkazuStart(bool ocha);
  void GetOcha();
  void HitOkazu();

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
