#pragma once
// Rice stage 3: foods of the rice side are stacked on the rice tub. The
// piece hanging at the top follows the finger, turns with the button and
// drops where the finger lets go; the next one comes when the pile is still
// and two seconds have passed. The view climbs as the pile grows into the
// zone at the top. A piece falling off the table ends the run; every piece
// dropped is a point, except the one that fell.
#include <array>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/stages/common/GameManager.h"

namespace game {

class GameManager_G01 : public GameManager {
 public:
  static constexpr int kPieceKinds = 5;
  // Normal mode draws only the first three.
  static constexpr int kNormalKinds = 3;
  static constexpr float kPivotHeight = 4;
  static constexpr float kClimbStep = 0.1f;
  static constexpr float kGlideStep = 0.05f;
  static constexpr float kRotateStep = -30;
  // The finger cannot take a piece below this (world y).
  static constexpr float kLowestDrag = -2.4f;
  static constexpr int kGeneTerm = 2;
  static constexpr double kFallResetTime = 0.1;
  static constexpr double kFellDelay = 1;
  static constexpr double kTimeUpDelay = 0.5;
  static constexpr double kHomeDelay = 1;
  static constexpr int kDropSound = 14;
  static constexpr int kFellSound = 15;
  static constexpr const char* kCopyObjTag = "CopyObj";

  GameManager_G01();

  // The piece templates: a body, a box or circle outline, a BalanceObject.
  std::array<eng::Prefab, kPieceKinds> objects;
  eng::Ref<eng::Camera> mainCamera;
  float pivotHeight = kPivotHeight;
  // The pieces dropped in this run: the score, under this stage's own name.
  int& objNum = Score;
  eng::Ref<eng::Object> geneObj;
  bool isGene = false;
  bool isFall = false;
  bool isGameOverCameraMove = false;
  std::vector<eng::Ref<eng::Object>> set_objects;
  eng::Ref<eng::SpriteRenderer> baseObj;
  eng::Ref<eng::SpriteRenderer> cameraController;
  Sprite Face;
  int GeneTerm = kGeneTerm;
  // The holder of the pile's copies, kept across scenes, and its template.
  eng::Ref<eng::Object> CopyObj;
  eng::Prefab CopyObjPrefab;

  Sprite Stage3_Img, Stage3_Img_J;
  Sprite Stage3_RuleText_J, Stage3_RuleText_E, Stage3_RuleText_K, Stage3_RuleText_S,
      Stage3_RuleText_T;

  // The turn button: the hanging piece turns 30 degrees clockwise.
  void Rotate();
  void Retry() {}
  void SetGameOver();
  // What the run is worth: every piece dropped, less the one that fell.
  int CountedScore() const;
  eng::Object* Clone(const eng::Object& go);
  void CreateCopy();
  bool CheckMove();
  bool CheckCamera() const;

 protected:
  RuleCard StageRule() const override;
  void SetupStage() override;
  void StartStage() override;
  void InitStage() override;
  void PerSecond() override;
  void TimeUp() override;
  void update() override;

 private:
  eng::Routine GenerateObj();
  eng::Routine StateReset();
  void PlayFrame();
  void FollowPointer();
  void Drop(eng::Object& piece, eng::Vec2 at);
  void GlideHome();
  void ShowFace();
  // The end comes now; the result follows once the view is home.
  void EndWithGlide(double delay);
  bool Hanging() const;
  void SetBaseActive(bool on);

  // The touch under way began on a button, not on the play field.
  bool touchOnControl_ = false;
};

}  // namespace game
