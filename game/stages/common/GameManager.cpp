#include "game/stages/common/GameManager.h"

#include <algorithm>
#include <string>

#include "engine/core/object.h"
#include "engine/core/saturating.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "game/common/LocalizeUtil.h"
#include "game/common/MainController.h"
#include "game/common/SetActive.h"
#include "game/common/Util.h"
#include "game/stages/common/RisingPop.h"

namespace game {
namespace {

constexpr eng::Color kGainColour{0xF0 / 255.0f, 0x6A / 255.0f, 0x1E / 255.0f, 1};
constexpr eng::Color kLossColour{0xC8 / 255.0f, 0x28 / 255.0f, 0x2E / 255.0f, 1};
constexpr float kPopWidth = 320;
constexpr float kPopHeight = 120;
constexpr int kPopSize = 92;
// How long the big number swells at each new second.
constexpr float kCountdownPulse = 0.25f;

// The centre of an interface element, in screen pixels.
eng::Vec2 ScreenCentre(const eng::Object& o) {
  const eng::UiRect* rect = o.get<eng::UiRect>();
  return rect ? rect->local_to_screen(rect->rect().center()) : eng::Vec2{};
}

}  // namespace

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
  SetActive(CountdownText, false);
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
  // A continue starts from the score it carries; its plate says so at once.
  const int startScore = MainController::isContinue ? MainController::resultScore : 0;
  if (eng::UiText* idle = ScoreIdleText.get()) idle->text = std::to_string(startScore);
  if (eng::UiText* idle = TimerIdleText.get()) idle->text = std::to_string(kTimeLimit);
  SetActive(ScoreIdleText, true);
  SetActive(TimerIdleText, true);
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
  SetActive(ScoreIdleText, false);
  SetActive(TimerIdleText, false);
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
  ShowCountdown();
}

void GameManager::ShowCountdown() {
  eng::UiText* big = CountdownText.get();
  if (!big) return;
  const bool on = IsPlaying() && Timer > 0 && Timer <= kBigCountdownFrom;
  big->object().set_active(on);
  if (!on) return;
  const std::string seconds = std::to_string(Timer);
  if (big->text != seconds) {
    big->text = seconds;
    countdownAge_ = 0;
  }
  countdownAge_ += static_cast<float>(world().delta_time());
  // Each second lands big and settles, then thins out before the next.
  const float swell = 1 - std::min(countdownAge_ / kCountdownPulse, 1.0f);
  big->object().set_local_scale({1 + 0.35f * swell, 1 + 0.35f * swell});
  big->color.a = std::max(0.35f, 0.9f - 0.55f * std::min(countdownAge_, 1.0f));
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

void GameManager::AddScore(int points, std::optional<eng::Vec2> where) {
  if (!IsPlaying()) return;
  Score = eng::saturating_add(Score, points);
  PopPoints(points, where);
}

std::optional<eng::Vec2> GameManager::PlaceOf(const eng::Ref<eng::Object>& o) {
  if (const eng::Object* object = o.get()) return object->position();
  return std::nullopt;
}

void GameManager::PopPoints(int points, std::optional<eng::Vec2> where) {
  eng::Object* ui = CanvasUI.get();
  if (!ui || points == 0) return;
  eng::Vec2 from;
  float rise = 0;
  const eng::Camera* camera = where ? eng::Camera::main(world()) : nullptr;
  if (camera) {
    // Just above the piece, clear of the finger and of the piece itself.
    from = camera->world_to_screen(*where) - eng::Vec2{0, 110};
    rise = 130;
  } else if (const eng::UiText* score = ScoreText.get()) {
    // Under the plate, rising onto it: the number it joins.
    from = ScreenCentre(score->object()) + eng::Vec2{0, 120};
    rise = 80;
  } else {
    return;
  }
  const std::string sign = points > 0 ? "+" : "\u2212";
  const int size = points > 0 ? points : -points;
  eng::UiText& pop = Label(*ui, "ScorePop",
                           {from.x - kPopWidth / 2, from.y - kPopHeight / 2, kPopWidth, kPopHeight},
                           kPopSize, points > 0 ? kGainColour : kLossColour);
  pop.font = "Fonts/07Gosic-Bold";
  pop.bold = true;
  pop.wrap = false;
  pop.text = sign + std::to_string(size);
  pop.object().add<RisingPop>().rise = rise;
}

void GameManager::PopLife(const eng::Object& icon) {
  eng::Object* ui = CanvasUI.get();
  const eng::UiImage* picture = icon.get<eng::UiImage>();
  const eng::UiRect* rect = icon.get<eng::UiRect>();
  if (!ui || !picture || !rect) return;
  const eng::Vec2 centre = ScreenCentre(icon);
  const eng::Vec2 size = rect->size();
  eng::UiImage& pop =
      Image(*ui, "LifePop", {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y},
            picture->picture);
  pop.raycast_target = false;
  auto& flourish = pop.object().add<RisingPop>();
  flourish.life = 0.5f;
  flourish.rise = 20;
  flourish.grow = 1.9f;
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
    if (eng::Object* icon = LifeIcon(before)) {
      PopLife(*icon);
      icon->set_active(false);
    }
  if (Hp <= 0) {
    if (eng::Object* icon = LifeIcon(1)) {
      PopLife(*icon);
      icon->set_active(false);
    }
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
