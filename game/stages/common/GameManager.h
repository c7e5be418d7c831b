#pragma once
// The frame all ten main-mode stages share: the rule card, the start banner,
// the sixty-second clock with its closing countdown, the lives, and the ways
// out (the result screen at the end, the stage select by the back button).
//
// The frame lives here once rather than in every stage, so a stage manager
// derives from GameManager and adds only its own pieces through the hooks:
//
//   scene start  → SetupStage()        hide the stage's play objects
//   GameStart    → StartStage()        what the stage shows or hides with it
//   FinishAnimation → ShowStage()      show the play field and the player
//   Init         → InitStage()         lives and the stage's own counters
//   loop tick    → BeforeTimer(), then the clock, then PerSecond()
//   time out     → TimeUp()            the usual end, unless the stage differs
//
// The end of play happens once: after GAMEOVER no life is lost, no score
// changes and the result screen is asked for a single time, however many hits
// or time-outs land in the same step.
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/common/SoundManager.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class GameManager : public eng::Behaviour {
 public:
  enum class GAME_MODE { RULE = 0, PLAY = 1, CLEAR = 2, GAMEOVER = 3 };

  static constexpr int kTimeLimit = 60;
  // The closing countdown sounds when the clock reaches this.
  static constexpr int kCountdownAt = 4;
  static constexpr double kBannerDelay = 1;
  static constexpr double kBannerTime = 2;
  static constexpr int kLifeIcons = 5;
  // The closing seconds are also shown large in the middle of the screen.
  static constexpr int kBigCountdownFrom = 5;

  // The stage's rule-card pictures: its name (one picture for Japanese, one
  // for every other language) and its rules in the five languages.
  struct RuleCard {
    Sprite Img, Img_J;
    Sprite RuleText_J, RuleText_E, RuleText_K, RuleText_S, RuleText_T;
  };

  GameManager();

  GAME_MODE gameMode = GAME_MODE::RULE;

  // Scene references, filled by the scene's builder (see StageFrame.h).
  eng::Ref<eng::Object> CanvasUI;
  eng::Ref<eng::Object> CanvasRule;
  eng::Ref<eng::Object> CanvasGame;  // empty in stages without a play-field layer
  eng::Ref<eng::UiImage> Rule_StageName;
  eng::Ref<eng::UiImage> Rule_Text;
  eng::Ref<eng::Object> BackButton;
  // The start banner; its own picture is the Japanese one. Some stages name
  // its object "StartText", others "StartAnime".
  eng::Ref<eng::UiImage> StartAnime;
  Sprite StartAnime_E, StartAnime_K, StartAnime_S, StartAnime_T;
  eng::Ref<eng::UiText> ScoreText;
  eng::Ref<eng::UiText> TimerText;
  // The stages without lives leave them empty; only bread stages 4 and 5 have five.
  eng::Ref<eng::Object> Life01, Life02, Life03, Life04, Life05;
  eng::Ref<game::SoundManager> SoundManager;
  // Our own labels, not the stage's counters: the plates read the score and
  // the full clock while the counters wait for play, so the frame is never
  // seen empty; and the last seconds counted large.
  eng::Ref<eng::UiText> ScoreIdleText;
  eng::Ref<eng::UiText> TimerIdleText;
  eng::Ref<eng::UiText> CountdownText;

  int Score = 0;
  int Hp = 0;
  int Timer = 0;

  // The rule card's tap, or the scene start on a continue.
  void GameStart();
  // 1 s after GameStart: the banner.
  void StartAnimation();
  // 2 s after StartAnimation: play begins.
  void FinishAnimation();
  void Init();
  // Leaves for the result screen; the caller has set resultScore and GAMEOVER.
  void GameOver();
  void PushBackSelectButton();

  bool IsPlaying() const { return gameMode == GAME_MODE::PLAY; }
  // The rule card waits for the player's tap: until play begins no stage's
  // per-frame hooks change anything.
  bool idle() const override { return gameMode == GAME_MODE::RULE; }
  // Life01 to Life05 by number; nothing for any other.
  eng::Object* LifeIcon(int number) const;

 protected:
  virtual RuleCard StageRule() const = 0;

  virtual void SetupStage() {}
  virtual void StartStage() {}
  virtual void ShowStage() {}
  virtual void InitStage() = 0;
  virtual void BeforeTimer() {}
  virtual void PerSecond() {}
  // The clock has run out. The usual end: "0" on the clock at once, then EndPlay.
  virtual void TimeUp();

  // Plays an effect on the sound object, when there is one.
  void PlaySE(int type);
  // Points won (or lost) in play; once play is over the score stays as it ended.
  // The points rise as "+N" from `where` (a place in the world) when the
  // stage knows it, else from the score plate.
  void AddScore(int points, std::optional<eng::Vec2> where = std::nullopt);
  // Where an object of the world stands, when it still does: the place the
  // points rise from.
  static std::optional<eng::Vec2> PlaceOf(const eng::Ref<eng::Object>& o);
  // The rising "+N" / "−N" alone, for a stage that sets the score itself.
  void PopPoints(int points, std::optional<eng::Vec2> where = std::nullopt);
  // Sets the lives and hides the icons above them.
  void SetLives(int hp);
  // One life lost to a hit: the hit sound, the icon of the old count goes,
  // and the end of play when none is left. Nothing once play is over.
  void LoseLife(int hitSound);
  // GAMEOVER with the score as the result, then GameOver; only the first time.
  void EndPlay();

  void start() override;
  // Shows the score and the clock every frame of play; a stage that has its
  // own update calls this one too.
  void update() override;

 private:
  eng::Routine loop();
  void SetRuleCard();
  void ShowCounters();
  void ShowTimer(int seconds);
  void ShowCountdown();
  // A faded copy of a life icon that swells and goes, where the icon was.
  void PopLife(const eng::Object& icon);

  float countdownAge_ = 0;
  bool started_ = false;
  bool resultRequested_ = false;
};

}  // namespace game
