/*
 * Runs the spawning, scoring and losing of lives in the runner stage. Once a second PerSecond
 * counts up, spawns a piece when one is due and then checks which pieces the roe has passed. Spawn
 * records pieces in bills and CheckOver walks that list; flags on each BillMoving, set here and by
 * TaracoManager, decide whether it can still score as passed. Landings, eggs, hits and leaving the
 * screen come in as calls from the roe.
 */
#include "game/stages/rice/stage04/GameManager_G04.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/common/MainController.h"
#include "game/stages/rice/stage04/BillMoving.h"

namespace game {

GameManager_G04::GameManager_G04() {
  expose("BillStart", [this] { BillStart(); });
  expose("TamagoStart", [this] { TamagoStart(); });
  expose("CheckOver", [this] { CheckOver(); });
  expose("TaracoJump", [this] { TaracoJump(); });
  expose("GetTamago", [this] { GetTamago(); });
  expose("RideGohan", [this] { RideGohan(); });
  expose("HitObj", [this] { HitObj(); });
  expose("FrameOut", [this] { FrameOut(); });
  expose("JumpOK", [this] { JumpOK(); });
}

GameManager::RuleCard GameManager_G04::StageRule() const {
  return {Stage4_Img,        Stage4_Img_J,      Stage4_RuleText_J, Stage4_RuleText_E,
          Stage4_RuleText_K, Stage4_RuleText_S, Stage4_RuleText_T};
}

void GameManager_G04::SetPlayerActive(bool on) {
  if (eng::Object* roe = player.get()) roe->set_active(on);
}

void GameManager_G04::SetupStage() {
  SetPlayerActive(false);
}

void GameManager_G04::ShowStage() {
  SetPlayerActive(true);
}

void GameManager_G04::InitStage() {
  SetLives(MainController::isomakemode ? kChallengeLives : kLives);
  StartCount = 0;
  StartCount02 = 0;
  bills.clear();
}

void GameManager_G04::PerSecond() {
  eng::Random& random = world().random();
  ++StartCount;
  if (MainController::isomakemode) ++StartCount02;
  if (Timer >= kLastSpawnTimer) {
    // The limit is drawn anew every second, both ends included: at a count of 4 a piece comes for
    // one draw in two, at 5 it comes for certain.
    if (StartCount >= random.range(kBillGeneMin, kBillGeneMax)) {
      StartCount = 0;
      BillStart();
    }
    if (MainController::isomakemode &&
        StartCount02 >= random.range(kTamagoGeneMin, kTamagoGeneMax)) {
      StartCount02 = 0;
      TamagoStart();
    }
  }
  CheckOver();
}

void GameManager_G04::Spawn(const eng::Prefab& piece) {
  eng::Object* o = world().spawn(piece, {0, 0}, 0, field.get());
  // Pieces remove themselves, so references that have gone dead are dropped before the new one is
  // added; otherwise the list would grow all stage.
  std::erase_if(bills, [](const eng::Ref<eng::Object>& b) { return !b; });
  if (o) bills.emplace_back(o);
}

void GameManager_G04::BillStart() {
  // 0 to 3 index billPrefabs and 4 to 6 gohanPrefabs, so 5 gives gohanPrefabs[1]. 0 is the egg,
  // which can thus come outside challenge mode too.
  const int pick = world().random().range(0, 6);
  Spawn(pick < 4 ? billPrefabs[pick] : gohanPrefabs[pick - 4]);
}

void GameManager_G04::TamagoStart() {
  Spawn(billPrefabs[0]);
}

void GameManager_G04::CheckOver() {
  const eng::Object* roe = player.get();
  if (!roe) return;
  for (const eng::Ref<eng::Object>& b : bills) {
    eng::Object* o = b.get();
    if (!o || BillMoving::IsEgg(o->tag())) continue;
    BillMoving* bill = o->get<BillMoving>();
    if (!bill || bill->isHit || bill->isOK || bill->isRide) continue;
    if (roe->position().x > o->position().x) {
      // Marked as it scores, so the check a second later skips it.
      bill->isOK = true;
      JumpOK();
    }
  }
}

void GameManager_G04::TaracoJump() {
  PlaySE(kJumpSound);
}

void GameManager_G04::GetTamago() {
  if (!IsPlaying()) return;
  PlaySE(kTamagoSound);
  AddScore(kTamagoPoints, PlaceOf(player));
}

void GameManager_G04::RideGohan() {
  if (!IsPlaying()) return;
  PlaySE(kGohanSound);
  AddScore(kGohanPoints, PlaceOf(player));
}

void GameManager_G04::HitObj() {
  LoseLife(kHitSound);
}

void GameManager_G04::FrameOut() {
  if (!IsPlaying()) return;
  // Being pushed out costs every life at once, so all the icons go, however many were left.
  for (int n = 1; n <= kLives; ++n)
    if (eng::Object* icon = LifeIcon(n)) icon->set_active(false);
  Hp = 0;
  EndPlay();
}

void GameManager_G04::JumpOK() {
  AddScore(kPassPoints, PlaceOf(player));
}

}  // namespace game
