#pragma once
// The frame all ten noodle-mode stages share, written once: the rule card,
// the start banner, sixty seconds of play ticked by `loop`, the closing
// countdown, the score label ("007", "-010"), the clock, three lives, and the
// ways out (the noodle result screen at the end, the noodle stage select by
// the back button, silently, from any moment).
//
// A stage manager derives from ExGameManager, builds its scene with
// BuildExStageFrame (ExStageFrame.h) and adds only its own pieces. The frame
// calls these hooks, all optional:
//
//   scene start   OnSceneStart()   after the rule card is up (or, on a
//                                  continue, the banner); build the first
//                                  board, hide play objects, localize hints
//   banner done   OnBannerDone()   after the banner is hidden and play began
//   SelectStart   StartStage()     start the stage's pieces and routines
//   Retry         ResetStage()     put the pieces back and start them again
//   each second   BeforeTick()     before the clock goes down (a launch)
//                 AfterTick()      after it, unless that ended play
//   the end       OnEndPlay()      once, before the result screen is asked for
//
// and gives the stage these tools:
//
//   AddScore(n)   adds with saturation and redraws the label; nothing after the end
//   LoseLife()    one life less, the icons redrawn, the end at none left
//   EndPlay()     the end of play: stops this manager's routines and delayed
//                 calls and the scene's tweens, then DoGameOver
//   PlaySE(n)     an effect, when the sound object exists
//   Tweens(), Paths()  the tween libraries; CancelSceneTweens() stops this
//                 scene's tweens and no one else's
//   Random()      the game's one seeded generator
//
// What the frame guarantees a stage: StartAnimation and SelectStart run once
// however many taps land on the rule card or the banner; the end of play
// happens once, so lives running out, a hit and the time-out in one tick
// request "ResultScene_Ex" a single time with one score; once play has ended
// no score or life changes, and the back button does nothing (the result is
// on its way). The back button stops the manager's routines, delayed calls
// and the scene's tweens at once, and the rest dies with the scene, so
// leaving leaves nothing pending. Fields a stage tunes in its constructor:
// SPEED, INTERVAL, TIME_MAX. `isPlaying` is true from SelectStart to the end.
// Stages without lives build no icons (ExStageFrameLayout::lives) and simply
// never call LoseLife. The console's scripts for any stage: tests/e2e/noodle_lib.bash.
//
// A piece reports to the manager through a class-wide HandlerList on the
// piece's class (HandlerList.h): subscribe in on_enable, reset in on_disable.
#include <array>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/common/SoundManager.h"
#include "game/shell/title/ScreenParts.h"

namespace eng {
class Tween;
class PathTween;
}  // namespace eng

namespace game {

class ExGameManager : public eng::Behaviour {
 public:
  static constexpr int kTimeMax = 60;
  static constexpr int kLives = 3;
  // The closing countdown sounds when the clock reaches this.
  static constexpr int kCountdownAt = 4;
  static constexpr double kBannerTime = 2;
  static constexpr int kButtonSound = 1;
  static constexpr int kBannerSound = 2;
  static constexpr int kCountdownSound = 3;
  static constexpr int kStageMusic = 2;

  // `score` as the label shows it: at least three digits, the minus sign
  // before them (7 → "007", -10 → "-010", 1234 → "1234").
  static std::string FormatScore(int score);

  ExGameManager();

  // Scene references, filled by BuildExStageFrame.
  eng::Ref<eng::Object> Rule;
  eng::Ref<eng::UiImage> RuleImg;
  // English, Korean, Simplified and Traditional Chinese; Japanese is RuleImg's own.
  std::array<Sprite, 4> Rule_Sp;
  eng::Ref<eng::UiImage> StartAnime;
  std::array<Sprite, 4> StartAnime_Sp;
  eng::Ref<eng::UiText> score_txt;
  eng::Ref<eng::UiText> TimerText;
  // Empty in the stages without lives.
  std::array<eng::Ref<eng::Object>, kLives> lifes;
  eng::Ref<eng::Object> BackButton;
  eng::Ref<game::SoundManager> SoundManager;

  bool isPlaying = false;
  int Timer = kTimeMax;
  int score = 0;
  int life = kLives;
  int TIME_MAX = kTimeMax;
  float SPEED = 1;
  float INTERVAL = 3;

  // The frame's operations, under the names the scene binds them by.
  void SetStart();
  void StartAnimation();
  void FinishAnimation();
  void SelectStart();
  void SetScore();
  void SetLife();
  void DoGameOver();
  void GameOver();
  void Damege();
  void Retry();
  void SelectBack();

  // Play is over and the result screen has been asked for.
  bool Ended() const { return ended_; }

 protected:
  virtual void OnSceneStart() {}
  virtual void OnBannerDone() {}
  virtual void StartStage() {}
  virtual void ResetStage() {}
  virtual void BeforeTick() {}
  virtual void AfterTick() {}
  virtual void OnEndPlay() {}

  void AddScore(int points);
  void LoseLife();
  void EndPlay();
  void PlaySE(int type);
  eng::Tween* Tweens() const;
  eng::PathTween* Paths() const;
  void CancelSceneTweens();
  eng::Random& Random() const;

  void start() override;

 private:
  eng::Routine loop();
  void ShowTimer();

  bool bannerShown_ = false;
  bool playStarted_ = false;
  bool ended_ = false;
};

}  // namespace game
