#include "game/stages/bread/stage01/GameManager_P02.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/saturating.h"
#include "engine/core/world.h"
#include "game/common/MainController.h"

namespace game {

GameManager_P02::GameManager_P02() {
  expose("BaconJump", [this] { BaconJump(); });
  expose_int("GetFloat", [this](int sc) { GetFloat(sc); });
  expose("HitTaraco", [this] { HitTaraco(); });
  expose("HitBomb", [this] { HitBomb(); });
  expose("OutArea", [this] { OutArea(); });
  expose("FloatStart", [this] { FloatStart(); });
}

GameManager::RuleCard GameManager_P02::StageRule() const {
  return {Stage1_Img,        Stage1_Img_J,      Stage1_RuleText_J, Stage1_RuleText_E,
          Stage1_RuleText_K, Stage1_RuleText_S, Stage1_RuleText_T};
}

void GameManager_P02::SetupStage() {
  if (eng::Object* bacon = player.get()) bacon->set_active(false);
}

void GameManager_P02::ShowStage() {
  if (eng::Object* bacon = player.get()) bacon->set_active(true);
}

void GameManager_P02::InitStage() {
  // Kept for the frame's sake; this stage has no lives to lose.
  Hp = 3;
}

void GameManager_P02::PerSecond() {
  FloatStart();
}

void GameManager_P02::BaconJump() {
  PlaySE(24);
}

// Everything the bacon eats after the end (the same step as the bomb, or
// while the result screen is on its way) leaves the score as it was.
void GameManager_P02::GetFloat(int sc) {
  if (!IsPlaying()) return;
  PlaySE(23);
  AddScore(sc, PlaceOf(player));
}

void GameManager_P02::HitTaraco() {
  if (!IsPlaying()) return;
  PlaySE(25);
  const int before = Score;
  Score = std::max(0, eng::saturating_add(Score, -kTaracoPenalty));
  // What was really taken: a score under 50 loses only what it had.
  PopPoints(eng::saturating_difference(Score, before), PlaceOf(player));
}

void GameManager_P02::HitBomb() {
  if (!IsPlaying()) return;
  PlaySE(25);
  EndPlay();
}

void GameManager_P02::OutArea() {
  EndPlay();
}

const eng::Prefab& GameManager_P02::PickFloat() {
  eng::Random& random = world().random();
  if (MainController::isomakemode) {
    // Half of the challenge is trouble: the bomb or the cod roe.
    if (random.range(0, 1) == 1) return random.range(0, 1) == 1 ? Float07 : FloatTaraco;
    const std::array<const eng::Prefab*, 6> foods{&Float01, &Float02, &Float03,
                                                  &Float04, &Float05, &Float06};
    return *foods[random.range(0, 5)];
  }
  const std::array<const eng::Prefab*, 8> items{&Float01,     &Float02, &Float03, &Float04,
                                                &FloatTaraco, &Float05, &Float06, &Float07};
  return *items[random.range(0, 7)];
}

void GameManager_P02::FloatStart() {
  // FloatMoving puts it on its row at the right edge as it starts.
  world().spawn(PickFloat(), {0, 0});
}

}  // namespace game
