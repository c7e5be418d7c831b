#pragma once
// Rice stage 4, the cod-roe runner: pieces slide in from the right at a cod
// roe that rises while the finger is held. Every piece passed untouched is
// worth 5, a rice bowl landed on 10, an egg 15; running into anything else,
// or into a bowl from the side, costs a life, and being pushed off the left
// edge ends the stage at once.
#include <array>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "game/stages/common/GameManager.h"

namespace game {

class GameManager_G04 : public GameManager {
 public:
  static constexpr int kLives = 3;
  static constexpr int kChallengeLives = 1;
  // A new piece after 4 or 5 s, an extra egg in challenge mode after 3 to 5 s;
  // none in the last two seconds.
  static constexpr int kBillGeneMin = 4, kBillGeneMax = 5;
  static constexpr int kTamagoGeneMin = 3, kTamagoGeneMax = 5;
  static constexpr int kLastSpawnTimer = 3;
  static constexpr int kPassPoints = 5;
  static constexpr int kGohanPoints = 10;
  static constexpr int kTamagoPoints = 15;
  static constexpr int kJumpSound = 16;
  static constexpr int kHitSound = 17;
  static constexpr int kGohanSound = 18;
  static constexpr int kTamagoSound = 19;

  GameManager_G04();

  // The cod roe, carrying TaracoManager.
  eng::Ref<eng::Object> player;
  // What the pieces slide across; they are spawned under it.
  eng::Ref<eng::Object> field;
  // The egg ("B01") first, then the obstacles "B02" to "B04".
  std::array<eng::Prefab, 4> billPrefabs;
  // The rice bowls "G01" to "G03".
  std::array<eng::Prefab, 3> gohanPrefabs;
  eng::Ref<eng::Object> Goal;

  Sprite Stage4_Img, Stage4_Img_J;
  Sprite Stage4_RuleText_J, Stage4_RuleText_E, Stage4_RuleText_K, Stage4_RuleText_S,
      Stage4_RuleText_T;

  // Seconds since the last piece, and since the last extra egg.
  int StartCount = 0;
  int StartCount02 = 0;
  // The pieces spawned so far that may still be on the field.
  std::vector<eng::Ref<eng::Object>> bills;

  // One of the seven pieces, each as likely.
  void BillStart();
  void TamagoStart();
  // Every piece the roe is past, untouched, scores once.
  void CheckOver();

  // The roe's calls back into the stage.
  void TaracoJump();
  void GetTamago();
  void RideGohan();
  void HitObj();
  void FrameOut();
  void JumpOK();

 protected:
  RuleCard StageRule() const override;
  void SetupStage() override;
  void ShowStage() override;
  void InitStage() override;
  void PerSecond() override;

 private:
  void Spawn(const eng::Prefab& piece);
  void SetPlayerActive(bool on);
};

}  // namespace game
