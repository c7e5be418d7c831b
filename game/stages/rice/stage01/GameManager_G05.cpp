/*
 * Runs the stage on whole-second counts: InitStage picks the tea interval and lives for the mode,
 * then PerSecond spawns items as its two counters fill. The bowl reports catches and hits back
 * through GetOcha and HitOkazu, which turn them into points and lost lives.
 */
#include "game/stages/rice/stage01/GameManager_G05.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/common/MainController.h"

namespace game {

GameManager_G05::GameManager_G05() {
  expose("GetOcha", [this] { GetOcha(); });
  expose("HitOkazu", [this] { HitOkazu(); });
}

GameManager::RuleCard GameManager_G05::StageRule() const {
  return {Stage1_Img,        Stage1_Img_J,      Stage1_RuleText_J, Stage1_RuleText_E,
          Stage1_RuleText_K, Stage1_RuleText_S, Stage1_RuleText_T};
}

void GameManager_G05::SetPlayerActive(bool on) {
  if (eng::Object* bowl = player.get()) bowl->set_active(on);
}

void GameManager_G05::SetupStage() {
  SetPlayerActive(false);
}

void GameManager_G05::ShowStage() {
  SetPlayerActive(true);
}

// Must run before the first PerSecond: an OchaGeneTime still at 0 would bring a tea on every call.
void GameManager_G05::InitStage() {
  if (MainController::isomakemode) {
    OchaGeneTime = kChallengeOchaGeneTime;
    SetLives(kChallengeLives);
  } else {
    OchaGeneTime = kOchaGeneTime;
    SetLives(kLives);
  }
}

// Each counter restarts on its own. With intervals 3 and 2, dishes come on calls 3 and 6, teas on
// 2, 4 and 6.
void GameManager_G05::PerSecond() {
  // The side dish first, so on a second when both come the tea is the newer.
  if (++StartCount >= OkazuGeneTime) {
    StartCount = 0;
    OkazuStart(false);
  }
  if (++OchaStartCount >= OchaGeneTime) {
    OchaStartCount = 0;
    OkazuStart(true);
  }
}

void GameManager_G05::OkazuStart(bool ocha) {
  const eng::Prefab& prefab =
      ocha ? ochaPrefab : okazuPrefabs[world().random().range(0, kOkazuKinds - 1)];
  world().spawn(prefab, {0, 0});
}

void GameManager_G05::GetOcha() {
  if (!IsPlaying()) return;
  PlaySE(kGetOchaSound);
  // The tea is caught in the bowl: the point rises from there.
  AddScore(1, PlaceOf(player));
}

void GameManager_G05::HitOkazu() {
  LoseLife(kHitOkazuSound);
}

}  // namespace game
