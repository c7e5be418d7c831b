#include "game/noodle/common/ExGameManager.h"

#include <cstdint>
#include <cstdio>

#include "engine/core/object.h"
#include "engine/core/saturating.h"
#include "engine/core/world.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/tween.h"
#include "game/common/LocalizeUtil.h"
#include "game/common/MainController.h"
#include "game/common/SetActive.h"
#include "game/common/Util.h"

namespace game {

std::string ExGameManager::FormatScore(int score) {
  // Widened first: the magnitude of the lowest int does not fit an int.
  const int64_t value = score;
  char digits[24];
  std::snprintf(digits, sizeof digits, "%03lld",
                static_cast<long long>(value < 0 ? -value : value));
  return (value < 0 ? "-" : "") + std::string(digits);
}

ExGameManager::ExGameManager() {
  expose("SetStart", [this] { SetStart(); });
  expose("StartAnimation", [this] { StartAnimation(); });
  expose("FinishAnimation", [this] { FinishAnimation(); });
  expose("SelectStart", [this] { SelectStart(); });
  expose("SetScore", [this] { SetScore(); });
  expose("SetLife", [this] { SetLife(); });
  expose("DoGameOver", [this] { DoGameOver(); });
  expose("GameOver", [this] { GameOver(); });
  expose("Damege", [this] { Damege(); });
  expose("Retry", [this] { Retry(); });
  expose("SelectBack", [this] { SelectBack(); });
}

void ExGameManager::start() {
  SoundManager = eng::Ref<game::SoundManager>(FindSound());
  SetStart();
  OnSceneStart();
}

void ExGameManager::SetStart() {
  life = kLives;
  SetLife();
  SetActive(TimerText, false);
  SetActive(StartAnime, false);
  if (MainController::isContinue) {
    score = MainController::resultScore;
    MainController::isContinue = false;
    SetActive(Rule, false);
    StartAnimation();
    SetScore();
    return;
  }
  Localize(RuleImg, Rule_Sp);
  SetActive(Rule, true);
  score = 0;
  SetScore();
  if (SoundManager) SoundManager->PlayBGM(kStageMusic);
}

void ExGameManager::StartAnimation() {
  // A second tap on the card in the same frame, or one on the banner, would
  // start a second banner, a second clock and a second set of pieces.
  if (bannerShown_ || ended_) return;
  bannerShown_ = true;
  if (SoundManager) SoundManager->StopBGM();
  PlaySE(kButtonSound);
  SetActive(Rule, false);
  Localize(StartAnime, StartAnime_Sp);
  SetActive(StartAnime, true);
  PlaySE(kBannerSound);
  invoke("FinishAnimation", kBannerTime);
}

void ExGameManager::FinishAnimation() {
  if (ended_) return;
  SetActive(TimerText, true);
  SetActive(StartAnime, false);
  SelectStart();
  OnBannerDone();
}

void ExGameManager::SelectStart() {
  if (playStarted_ || ended_) return;
  playStarted_ = true;
  SetActive(Rule, false);
  isPlaying = true;
  Timer = TIME_MAX;
  // The label was last written before play; without this it would not read
  // the full minute until the first tick.
  ShowTimer();
  stop_all_routines();
  start_routine(loop());
  StartStage();
}

eng::Routine ExGameManager::loop() {
  co_await eng::wait_seconds(1);
  while (true) {
    if (isPlaying) {
      BeforeTick();
      // A launch that cost the last life has ended play already.
      if (!ended_) {
        --Timer;
        ShowTimer();
        if (Timer <= 0) {
          Timer = 0;
          ShowTimer();
          EndPlay();
        } else {
          if (Timer == kCountdownAt) PlaySE(kCountdownSound);
          AfterTick();
        }
      }
    }
    co_await eng::wait_seconds(1);
  }
}

void ExGameManager::ShowTimer() {
  if (eng::UiText* t = TimerText.get()) t->text = std::to_string(Timer);
}

void ExGameManager::SetScore() {
  if (eng::UiText* t = score_txt.get()) t->text = FormatScore(score);
}

void ExGameManager::SetLife() {
  for (int i = 0; i < kLives; ++i) SetActive(lifes[i], life >= 1 && life <= kLives && i < life);
}

void ExGameManager::AddScore(int points) {
  if (ended_) return;
  score = eng::saturating_add(score, points);
  SetScore();
}

void ExGameManager::LoseLife() {
  if (ended_) return;
  --life;
  SetLife();
  if (life <= 0) EndPlay();
}

void ExGameManager::Damege() {
  LoseLife();
}

void ExGameManager::GameOver() {
  EndPlay();
}

void ExGameManager::EndPlay() {
  if (ended_) return;
  // Everything the stage set going stops here, so nothing it started can
  // score, cost a life or end play a second time in the frames before the
  // result screen takes over.
  CancelSceneTweens();
  stop_all_routines();
  cancel_invoke();
  isPlaying = false;
  OnEndPlay();
  DoGameOver();
}

void ExGameManager::DoGameOver() {
  if (ended_) return;
  ended_ = true;
  isPlaying = false;
  MainController::resultScore = score;
  MainController::isContinue = false;
  world().load_scene(Util::SCENE_RESULT_EX);
}

void ExGameManager::Retry() {
  if (ended_) return;
  // From the banner too: the pending start would otherwise start play again.
  cancel_invoke("FinishAnimation");
  bannerShown_ = playStarted_ = true;
  SetActive(Rule, false);
  SetActive(StartAnime, false);
  SetActive(TimerText, true);
  CancelSceneTweens();
  score = 0;
  life = kLives;
  SetLife();
  SetScore();
  Timer = TIME_MAX;
  ShowTimer();
  isPlaying = true;
  stop_all_routines();
  start_routine(loop());
  ResetStage();
}

void ExGameManager::SelectBack() {
  // Once play has ended the result screen is on its way with the score; a
  // back in the same frame would throw that score away.
  if (ended_) return;
  isPlaying = false;
  // The stage stops where it stands: nothing it set going may still score,
  // sound or end play should the stage select be slow to take over.
  CancelSceneTweens();
  stop_all_routines();
  cancel_invoke();
  world().load_scene(Util::SCENE_EX_STAGE_SELECT);
}

void ExGameManager::PlaySE(int type) {
  if (SoundManager) SoundManager->PlaySE(type);
}

eng::Tween* ExGameManager::Tweens() const {
  return world().service<eng::Tween>();
}

eng::PathTween* ExGameManager::Paths() const {
  return world().service<eng::PathTween>();
}

void ExGameManager::CancelSceneTweens() {
  const int scene = object().scene();
  if (eng::Tween* t = Tweens()) t->cancel_scene(scene);
  if (eng::PathTween* p = Paths()) p->cancel_scene(scene);
}

eng::Random& ExGameManager::Random() const {
  return world().random();
}

}  // namespace game
