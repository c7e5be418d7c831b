#include "game/stages/common/GameManager.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/saturating.h"
#include "engine/core/world.h"
#include "game/common/LocalizeUtil.h"
#include "game/common/MainController.h"
#include "game/common/SetActive.h"
#include "game/common/Util.h"

namespace game {

GameManager::GameManager() {
  expose("GameStart", [this] { GameStart(); });
  expose("StartAnimation", [this] { StartAnimation(); });
  expose("FinishAnimation", [this] { FinishAnimation(); });
  expose("Init", [this] { Init(); });
  expose("GameOver", [this] { GameOver(); });
  expose("PushBackSelectButton", [this] { PushBackSelectButton(); });
}

eng::Object* GameManager::LifeIcon(int number) const {
  switch (number) {
    case 1:
      return Life01.get();
    case 2:
      return Life02.get();
    case 3:
      return Life03.get();
    case 4:
      return Life04.get();
    case 5:
      return Life05.get();
    default:
      return nullptr;
  }
}

void GameManager::start() {
  SetRuleCard();
  SetActive(CanvasUI, false);
  SetActive(CanvasRule, true);
  SetActive(CanvasGame, false);
  for (int n = 1; n <= kLifeIcons; ++n)
    if (eng::Object* icon = LifeIcon(n)) icon->set_active(false);
  SetupStage();

  SoundManager = eng::Ref<game::SoundManager>(FindSound());
  if (SoundManager) SoundManager->PlayBGM(2);

  if (MainController::isContinue) GameStart();
}

void GameManager::SetRuleCard() {
  const RuleCard card = StageRule();
  if (eng::UiImage* name = Rule_StageName.get())
    name->picture = CurrentLang() == Lang::J ? card.Img_J : card.Img;
  if (eng::UiImage* text = Rule_Text.get())
    text->picture = PickLang(card.RuleText_J, card.RuleText_E, card.RuleText_K, card.RuleText_S,
                             card.RuleText_T);
}

void GameManager::GameStart() {
  // A second tap, or a tap on a continue that has already started, would
  // run a second banner and a second clock.
  if (started_ || gameMode != GAME_MODE::RULE) return;
  started_ = true;
  SetActive(CanvasUI, true);
  SetActive(BackButton, false);
  SetActive(ScoreText, false);
  SetActive(TimerText, false);
  SetActive(StartAnime, false);
  SetActive(CanvasRule, false);
  StartStage();
  if (SoundManager) SoundManager->StopBGM();
  PlaySE(1);
  invoke("StartAnimation", kBannerDelay);
}

void GameManager::StartAnimation() {
  Localize(StartAnime, StartAnime_E, StartAnime_K, StartAnime_S, StartAnime_T);
  SetActive(StartAnime, true);
  PlaySE(2);
  invoke("FinishAnimation", kBannerTime);
}

void GameManager::FinishAnimation() {
  SetActive(ScoreText, true);
  SetActive(TimerText, true);
  SetActive(BackButton, true);
  SetActive(CanvasGame, true);
  SetActive(StartAnime, false);
  ShowStage();
  Init();
}

void GameManager::Init() {
  for (int n = 1; n <= kLifeIcons; ++n)
    if (eng::Object* icon = LifeIcon(n)) icon->set_active(true);
  Score = MainController::isContinue ? MainController::resultScore : 0;
  Timer = kTimeLimit;
  InitStage();
  gameMode = GAME_MODE::PLAY;
  // The counters were last drawn before play: without this the clock would
  // read "0" (and a continue's score 0) for the first frame of play.
  ShowCounters();
  start_routine(loop());
}

eng::Routine GameManager::loop() {
  co_await eng::wait_seconds(1);
  while (true) {
    if (gameMode != GAME_MODE::GAMEOVER) BeforeTimer();
    // A stage whose early work ended the game has no clock left to run.
    if (gameMode != GAME_MODE::GAMEOVER) {
      --Timer;
      if (Timer <= 0) {
        TimeUp();
      } else if (Timer == kCountdownAt) {
        PlaySE(3);
      }
      // A stage that has just ended spawns nothing more.
      if (gameMode != GAME_MODE::GAMEOVER) PerSecond();
    }
    co_await eng::wait_seconds(1);
  }
}

void GameManager::TimeUp() {
  Timer = 0;
  ShowTimer(0);
  EndPlay();
}

void GameManager::update() {
  if (gameMode == GAME_MODE::PLAY) ShowCounters();
}

void GameManager::ShowCounters() {
  if (eng::UiText* score = ScoreText.get()) score->text = std::to_string(Score);
  if (Timer >= 0) ShowTimer(Timer);
}

void GameManager::ShowTimer(int seconds) {
  if (eng::UiText* timer = TimerText.get()) timer->text = std::to_string(seconds);
}

void GameManager::PlaySE(int type) {
  if (SoundManager) SoundManager->PlaySE(type);
}

void GameManager::AddScore(int points) {
  if (IsPlaying()) Score = eng::saturating_add(Score, points);
}

void GameManager::SetLives(int hp) {
  Hp = hp;
  for (int n = hp + 1; n <= kLifeIcons; ++n)
    if (eng::Object* icon = LifeIcon(n)) icon->set_active(false);
}

void GameManager::LoseLife(int hitSound) {
  if (!IsPlaying()) return;
  PlaySE(hitSound);
  const int before = Hp;
  --Hp;
  if (before >= 2)
    if (eng::Object* icon = LifeIcon(before)) icon->set_active(false);
  if (Hp <= 0) {
    if (eng::Object* icon = LifeIcon(1)) icon->set_active(false);
    EndPlay();
  }
}

void GameManager::EndPlay() {
  if (gameMode == GAME_MODE::GAMEOVER) return;
  gameMode = GAME_MODE::GAMEOVER;
  MainController::resultScore = Score;
  // The display stops with play; a score changed earlier in this step would
  // otherwise never be shown, though it is the one the result screen gets.
  ShowCounters();
  GameOver();
}

void GameManager::GameOver() {
  if (resultRequested_) return;
  resultRequested_ = true;
  MainController::isContinue = false;
  world().load_scene(Util::SCENE_RESULT);
}

void GameManager::PushBackSelectButton() {
  // Once play is over the result screen is on its way; leaving now would
  // drop the score the player just made.
  if (gameMode == GAME_MODE::GAMEOVER) return;
  PlaySE(1);
  MainController::isContinue = false;
  world().load_scene(Util::SCENE_STAGESELECT);
}

}  // namespace game
