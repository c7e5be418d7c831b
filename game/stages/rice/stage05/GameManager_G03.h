#pragma once
// Rice stage 5, the vegetable slingshot: a vegetable waits at the bottom of
// the table, the player pulls it back and lets go, and it flies off the other
// way, slowing as it goes. Landing it on the pickling bed scores a point; a
// throw that falls short or leaves the table costs one of three lives. Every
// fifth throw is natto, and while it waits the bed hops from place to place;
// in challenge mode the bed also hops every other second between throws.
#include <array>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/stages/common/GameManager.h"

namespace game {

class PullObjectManager;

class GameManager_G03 : public GameManager {
 public:
  enum class STATUS01 { NOTREADY = 0, READY = 1 };
  enum class STATUS02 { SUCCESS = 0, FAILED = 1, FINISH = 2 };

  static constexpr int kLives = 3;
  static constexpr int kFaces = 4;
  static constexpr int kSpots = 6;
  // The bed's six places, in pixels of the 1080x1920 screen from its centre,
  // y up: all in the upper half, clear of the score and the clock.
  static constexpr std::array<eng::Vec2, kSpots> kSpotPlaces{
      {{253, 608}, {-252, 608}, {402, 149}, {26, 551}, {-173, 352}, {274, 487}}};
  static constexpr int kPullSound = 20;
  static constexpr int kHitSound = 21;
  static constexpr int kMissSound = 22;

  GameManager_G03();

  STATUS01 state = STATUS01::NOTREADY;
  STATUS02 result = STATUS02::FINISH;
  eng::Ref<PullObjectManager> ball;
  // The bed, tagged "Obj"; its faces and its own picture are its children.
  eng::Ref<eng::Object> obj01;
  eng::Ref<eng::Object> Face01, Face02, Face03, Face04;
  eng::Ref<eng::SpriteRenderer> Base;
  Sprite Base_Nuka, Base_Nattou;
  eng::Ref<eng::SpriteRenderer> Hantei;
  Sprite Maru, Batsu;
  bool NattouMode = false;
  bool ChallengeMode_Stay = false;

  Sprite Stage5_Img, Stage5_Img_J;
  Sprite Stage5_RuleText_J, Stage5_RuleText_E, Stage5_RuleText_K, Stage5_RuleText_S,
      Stage5_RuleText_T;

  // The bed shows one face at one of the six places, ready for the throw.
  void setObject();
  // The bed hops to one of the six places, keeping its face.
  void setRandomMove();
  // The judgement mark over the bed; the thrown vegetable is put away.
  void SetResult(bool isSuccess);
  // The bed under natto, or the ordinary bed.
  void setBaseObj(bool isNattou);
  void ObjectPull();
  void ReleaseObj() { NattouMode = false; }

  // The bed's place on the table, in world units, for spot 0 to 5.
  static eng::Vec2 SpotPosition(int spot);

 protected:
  RuleCard StageRule() const override;
  void SetupStage() override;
  void InitStage() override;
  void PerSecond() override;
  void update() override;

 private:
  void MoveTo(int spot);
  bool BallFlying() const;
};

}  // namespace game
