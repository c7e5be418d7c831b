#pragma once
// Rice stage 2: sheets of seaweed flutter down and the rice puncher knocks
// them away. A tap throws a punch, a second tap soon after turns it into a
// double punch with a longer reach. Punching rice brings a seaweed rush;
// punching a bomb costs a life.
#include "engine/core/math.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/stages/common/GameManager.h"

namespace game {

class GameManager_G02 : public GameManager {
 public:
  static constexpr const char* kTagNori = "Nori";
  static constexpr const char* kTagCome = "Come";
  static constexpr const char* kTagBomb = "Bomb";

  // A second press within this many seconds of the first makes a double punch.
  static constexpr double kDoubleTapWindow = 0.3;
  static constexpr double kDoublePunchTime = 0.5;
  static constexpr double kHitShowTime = 0.5;
  static constexpr int kLives = 3;
  static constexpr int kChallengeLives = 1;
  // Seconds between pieces, counted by the loop's ticks.
  static constexpr int kNoriFallTime = 3;
  static constexpr int kRushNoriFallTime = 1;
  static constexpr int kComeAfter = 9;      // rice comes when its count passes this
  static constexpr int kRushLength = 9;     // the rush ends when its count passes this
  static constexpr int kComeTimeIdle = 10;  // the rush count while there is no rush
  static constexpr int kBombAfter = 14;
  static constexpr int kChallengeBombAfter = 4;
  // From this many seconds left, new pieces fall faster.
  static constexpr int kFastFrom = 30;
  static constexpr int kPunchSound = 13;
  static constexpr int kBombSound = 42;

  GameManager_G02();

  eng::Ref<eng::SpriteRenderer> baseObj;
  eng::Prefab Nori, Come, Bomb;
  eng::Ref<eng::Object> punch, dowblepunch;
  eng::Ref<eng::Object> hitObj;

  bool isDoubleTapStart = false;
  bool isDoubleTapFinish = false;
  double doubleTapTime = 0;
  int NoriFallCount = 0;
  int NoriFallTime = kNoriFallTime;
  int ComeFallCount = 0;
  int BombFallCount = 0;
  bool HasCome = false;
  int ComeTime = kComeTimeIdle;
  // The lives, under this stage's own name for them.
  int& BombHp = Hp;

  // A punch met a piece at this place.
  void GetNori(eng::Vec2 at);
  void GetCome(eng::Vec2 at);
  void HitBomb(eng::Vec2 at);
  void HideHitObj();
  void ResetPlayerState();

  eng::Object* NoriFall();
  eng::Object* ComeFall();
  eng::Object* BombFall();

 protected:
  RuleCard StageRule() const override;
  void SetupStage() override;
  void StartStage() override;
  void InitStage() override;
  void BeforeTimer() override;
  void update() override;

 private:
  eng::Object* Fall(const eng::Prefab& piece, int paths);
  void ShowHit(eng::Vec2 at);
  void SinglePunch();
  void DoublePunch();
  void EndPunch();
  void SetBaseAlpha(float alpha);
};

}  // namespace game
