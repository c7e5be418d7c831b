#pragma once
// Bread stage 2: corn kernels drift in a bowl of corn soup. The player drags
// them onto the spoon and scoops them out, a point a kernel. Every few scoops
// a French bread dips in and stirs the rest about, and while it is in the
// soup nothing can be dragged or scooped. When the bowl is empty every
// kernel comes back.
#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "game/stages/common/GameManager.h"

namespace game {

class Corn;

class GameManager_P05 : public GameManager {
 public:
  // The scene holds enough kernels for challenge mode; normal play uses the first 20.
  static constexpr int kCorns = 30;
  static constexpr int kMaxCorn = 20;
  static constexpr int kChallengeMaxCorn = 30;
  // The bread comes after this many scoops.
  static constexpr int kFranceAfter = 3;
  static constexpr int kChallengeFranceAfter = 2;
  // It stirs the soup at these times after it dips in, and leaves at the last.
  static constexpr double kFranceStir1 = 1;
  static constexpr double kFranceStir2 = 2;
  static constexpr double kFranceTime = 3.5;
  // The spoon rests at this height in the soup and rises this much a physics
  // step; above the top it is out of the bowl, out of sight.
  static constexpr float kSpoonRestY = -1.2f;
  static constexpr float kScoopRise = 0.1f;
  static constexpr float kScoopTop = 6;
  // Where a scattered kernel may land: a tenth of a unit grid over the soup.
  static constexpr int kScatterColumns = 44;
  static constexpr int kScatterRows = 26;
  static constexpr float kScatterLeft = -2.2f;
  static constexpr float kScatterBottom = -1.92f;
  static constexpr float kScatterGrid = 0.1f;
  // Drawing order: the resting spoon under the kernels, the rising one over
  // them, and what it carries over it.
  static constexpr int kSpoonOrder = 1;
  static constexpr int kCornOrder = 2;
  static constexpr int kRisingSpoonOrder = 3;
  static constexpr int kRidingOrder = 4;
  static constexpr int kScoopSound = 26;
  static constexpr int kFranceSound = 27;

  GameManager_P05();

  eng::Ref<eng::Object> Finger;
  eng::Ref<eng::Camera> mainCamera;
  std::array<eng::Ref<eng::Object>, kCorns> corns;
  eng::Ref<eng::Object> Spoon;
  eng::Ref<eng::Object> ObjFrance;
  eng::Ref<eng::Object> FrancePan;
  eng::Ref<eng::UiImage> ScoopButton;
  Sprite ScoopButton_E, ScoopButton_K, ScoopButton_S, ScoopButton_T;
  std::vector<int> getcorns;

  Sprite Stage2_Img, Stage2_Img_J;
  Sprite Stage2_RuleText_J, Stage2_RuleText_E, Stage2_RuleText_K, Stage2_RuleText_S,
      Stage2_RuleText_T;

  int touching_index = 0;
  bool isTouchingCorn = false;
  bool isTouching = false;
  bool StartScoop = false;
  bool StartFrance = false;
  int FrancePanTimer = 0;
  int max_corn = kMaxCorn;

  // The finger goes down on the soup / comes up.
  void TouchStart();
  void TouchEnd();
  void Scoop();
  // The finger touched a kernel: the newest-numbered one it has touched is dragged.
  void FingerHit();
  // Scatters the kernels still in the soup; with isAll, brings every one back first.
  void ResetCorns(bool isAll);
  void FranceReset();
  void FinishFrance();

  // Kernel i's behaviour, for i below kCorns.
  Corn* CornAt(int i) const;

 protected:
  RuleCard StageRule() const override;
  void SetupStage() override;
  void StartStage() override;
  void InitStage() override;
  void fixed_update() override;
  void update() override;

 private:
  void FinishScoop();
  void StartFranceBread();
  eng::Vec2 PointerInWorld() const;
};

}  // namespace game
