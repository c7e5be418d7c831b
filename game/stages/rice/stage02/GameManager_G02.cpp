/*
 * Two rhythms drive the stage: BeforeTimer counts ticks to decide when seaweed, rice and bombs are
 * spawned, while update reads presses frame by frame and moves the puncher between standing,
 * single punch and double punch. What a punch meets comes back through GetNori, GetCome or
 * HitBomb, which score, start a rush or cost a life. isDoubleTapStart means a single punch is out
 * and can still be doubled; isDoubleTapFinish shuts out presses until the delayed ResetPlayerState
 * clears it.
 */
#include "game/stages/rice/stage02/GameManager_G02.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "game/common/LocalizeUtil.h"
#include "game/common/MainController.h"
#include "game/common/SetActive.h"
#include "game/stages/rice/stage02/BombMoving.h"
#include "game/stages/rice/stage02/ComeMoving.h"
#include "game/stages/rice/stage02/NoriMoving.h"

namespace game {

namespace {

constexpr const char* kFolder = "Gohan02/";

}  // namespace

GameManager_G02::GameManager_G02() {
  // invoke calls these by name, so the strings must match the ones used in ShowHit and
  // DoublePunch.
  expose("HideHitObj", [this] { HideHitObj(); });
  expose("ResetPlayerState", [this] { ResetPlayerState(); });
}

GameManager::RuleCard GameManager_G02::StageRule() const {
  // Only the pictures the player's language shows are read.
  RuleCard card;
  const Lang lang = CurrentLang();
  const std::string folder = kFolder;
  if (lang == Lang::J)
    card.Img_J = LoadSprite(folder + "Stage2_Img_J");
  else
    card.Img = LoadSprite(folder + "Stage2_Img");
  // Indexed by the numeric value of Lang, so the order here must follow that enum.
  Sprite* texts[] = {&card.RuleText_J, &card.RuleText_E, &card.RuleText_K, &card.RuleText_S,
                     &card.RuleText_T};
  *texts[static_cast<int>(lang)] = LoadSprite(folder + "Stage2_RuleText" + LangSuffix(lang));
  return card;
}

void GameManager_G02::SetupStage() {
  if (eng::SpriteRenderer* base = baseObj.get()) base->object().set_active(false);
  SetActive(punch, false);
  SetActive(dowblepunch, false);
  SetActive(hitObj, false);
}

void GameManager_G02::StartStage() {
  if (eng::SpriteRenderer* base = baseObj.get()) base->object().set_active(true);
}

void GameManager_G02::InitStage() {
  SetLives(MainController::isomakemode ? kChallengeLives : kLives);
  SetActive(punch, false);
  SetActive(dowblepunch, false);
  NoriFall();
}

void GameManager_G02::BeforeTimer() {
  // With a gap of 3 a sheet falls on every third tick; in a rush the gap is 1 and one falls on
  // every tick.
  if (++NoriFallCount >= NoriFallTime) {
    NoriFallCount = 0;
    NoriFall();
  }
  if (HasCome) {
    // GetCome sets the count to 0, so the tenth tick makes it 10, passes 9 and ends the rush. The
    // wait for the next rice stands still meanwhile.
    if (++ComeTime > kRushLength) {
      HasCome = false;
      ComeTime = kComeTimeIdle;
      NoriFallTime = kNoriFallTime;
    }
  } else if (++ComeFallCount > kComeAfter) {
    ComeFallCount = 0;
    ComeFall();
  }
  // The count must pass the limit: a bomb comes on every fifteenth tick, or every fifth in
  // challenge mode.
  if (++BombFallCount > (MainController::isomakemode ? kChallengeBombAfter : kBombAfter)) {
    BombFallCount = 0;
    BombFall();
  }
}

eng::Object* GameManager_G02::NoriFall() {
  return Fall(Nori, NoriMoving::kPaths);
}

eng::Object* GameManager_G02::ComeFall() {
  return Fall(Come, ComeMoving::kPaths);
}

eng::Object* GameManager_G02::BombFall() {
  return Fall(Bomb, BombMoving::kPaths);
}

eng::Object* GameManager_G02::Fall(const eng::Prefab& piece, int paths) {
  eng::Object* o = world().spawn(piece, {0, 0});
  if (!o) return nullptr;
  if (MainController::isomakemode) o->send_message("setChallengeMode", 1);
  if (Timer <= kFastFrom) o->send_message("setFast", 1);
  // Six paths give a number from 0 to 5; the count comes from the piece's own class, so it fits
  // that class's path table.
  o->send_message("setFallType", world().random().range(0, paths - 1));
  return o;
}

void GameManager_G02::update() {
  GameManager::update();
  if (!IsPlaying()) return;
  auto* input = world().service<eng::Input>();
  const bool press = input && input->pressed_this_frame();
  if (isDoubleTapStart && !isDoubleTapFinish) {
    // Counting begins the frame after the first press; at 60 frames a second the window closes on
    // the eighteenth.
    doubleTapTime += world().delta_time();
    // Frame times add up to the window with a rounding error either way.
    if (doubleTapTime >= kDoubleTapWindow - 1e-9) {
      EndPunch();
      // A press in the frame the window closes is a new punch, not a lost one.
      if (press) SinglePunch();
    } else if (press) {
      DoublePunch();
    }
  } else if (press && !isDoubleTapFinish) {
    SinglePunch();
  }
}

// Relies on doubleTapTime being 0 already: EndPunch clears it whenever a punch is over, and
// DoublePunch when it takes over.
void GameManager_G02::SinglePunch() {
  isDoubleTapStart = true;
  SetActive(punch, true);
  SetActive(dowblepunch, false);
  SetBaseAlpha(0);
  PlaySE(kPunchSound);
}

void GameManager_G02::DoublePunch() {
  isDoubleTapStart = false;
  doubleTapTime = 0;
  SetActive(punch, false);
  SetActive(dowblepunch, true);
  SetBaseAlpha(0);
  // From here update ignores presses for half a second, and with isDoubleTapStart off the window
  // no longer runs.
  isDoubleTapFinish = true;
  PlaySE(kPunchSound);
  invoke("ResetPlayerState", kDoublePunchTime);
}

// Leaves isDoubleTapFinish alone; only ResetPlayerState lifts that lock.
void GameManager_G02::EndPunch() {
  isDoubleTapStart = false;
  doubleTapTime = 0;
  SetActive(punch, false);
  SetActive(dowblepunch, false);
  SetBaseAlpha(1);
}

void GameManager_G02::ResetPlayerState() {
  EndPunch();
  isDoubleTapFinish = false;
}

void GameManager_G02::SetBaseAlpha(float alpha) {
  if (eng::SpriteRenderer* base = baseObj.get()) base->color = {1, 1, 1, alpha};
}

void GameManager_G02::ShowHit(eng::Vec2 at) {
  if (eng::Object* hit = hitObj.get()) {
    hit->set_position(at);
    hit->set_active(true);
  }
  invoke("HideHitObj", kHitShowTime);
}

void GameManager_G02::HideHitObj() {
  SetActive(hitObj, false);
}

// Once play is over a punch still showing may meet more pieces; they score
// nothing and cost nothing.
void GameManager_G02::GetNori(eng::Vec2 at) {
  if (!IsPlaying()) return;
  ShowHit(at);
  AddScore(1);
}

void GameManager_G02::GetCome(eng::Vec2 at) {
  if (!IsPlaying()) return;
  ShowHit(at);
  HasCome = true;
  // Rice punched during a rush starts its ten ticks again instead of adding to them.
  ComeTime = 0;
  NoriFallTime = kRushNoriFallTime;
}

void GameManager_G02::HitBomb(eng::Vec2 at) {
  if (!IsPlaying()) return;
  ShowHit(at);
  LoseLife(kBombSound);
}

}  // namespace game
