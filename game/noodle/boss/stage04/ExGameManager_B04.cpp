/*
 * Connects the climbing figure, the sliding stones and the shared stage frame. The figure's four
 * static lists drive it: sounds are played, a miss costs a life, and a top landing starts the
 * attack. Starting and retrying reset both figure and stones, while a miss or an attack sends only
 * the figure back and leaves the stones sliding.
 */
#include "game/noodle/boss/stage04/ExGameManager_B04.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/common/SetActive.h"
#include "game/noodle/boss/stage04/ExB04_Player.h"
#include "game/noodle/boss/stage04/ExB04_Stone.h"

namespace game {
namespace {

// Passes on the list index as the stone's id. An empty entry is skipped without shifting the ids
// after it.
template <class F>
void EachStone(const std::vector<eng::Ref<eng::Object>>& stones, F f) {
  for (size_t i = 0; i < stones.size(); ++i)
    if (eng::Object* o = stones[i].get())
      if (auto* s = o->get<ExB04_Stone>()) f(*s, static_cast<int>(i));
}

}  // namespace

ExGameManager_B04::ExGameManager_B04() {
  expose("LoadStone", [this] { LoadStone(); });
}

ExB04_Player* ExGameManager_B04::Figure() const {
  eng::Object* p = Player.get();
  return p ? p->get<ExB04_Player>() : nullptr;
}

void ExGameManager_B04::on_enable() {
  hit_ = ExB04_Player::Hit.Add([this] { Hit(); });
  failed_ = ExB04_Player::Failed.Add([this] { Failed(); });
  failed_sound_ = ExB04_Player::Failed_Sound.Add([this] { Failed_Sound(); });
  tap_sound_ = ExB04_Player::Tap_Sound.Add([this] { Tap_Sound(); });
}

void ExGameManager_B04::on_disable() {
  hit_.reset();
  failed_.reset();
  failed_sound_.reset();
  tap_sound_.reset();
}

void ExGameManager_B04::StartStage() {
  if (ExB04_Player* p = Figure()) p->Reset();
  LoadStone();
}

void ExGameManager_B04::OnBannerDone() {
  SetActive(Cover, false);
}

void ExGameManager_B04::ResetStage() {
  if (ExB04_Player* p = Figure()) p->Reset();
  // The retry stopped the attack that would have put the minion right.
  SetActive(Teshita, true);
  SetActive(Teshita2, false);
  EachStone(StoneObjs, [](ExB04_Stone& s, int) { s.StopObj(); });
  LoadStone();
}

void ExGameManager_B04::LoadStone() {
  // Drawn once for the whole column: a draw per stone could start neighbours on the same side.
  const int m_id = Random().range(0, 1);
  EachStone(StoneObjs, [m_id](ExB04_Stone& s, int id) { s.Reset(m_id, id); });
}

void ExGameManager_B04::Tap_Sound() {
  PlaySE(kJumpSound);
}

void ExGameManager_B04::Failed_Sound() {
  PlaySE(kMissSound);
}

void ExGameManager_B04::Failed() {
  EachStone(StoneObjs, [](ExB04_Stone& s, int) { s.PlayerSet(false); });
  LoseLife();
}

void ExGameManager_B04::Hit() {
  if (!isPlaying) return;
  start_routine(PlayerAtack());
}

// The points come 0.2 seconds in and the figure is reset 2 seconds later. Taps stay locked until
// that Reset, so a second attack cannot overlap this one. The stage clock runs on meanwhile.
eng::Routine ExGameManager_B04::PlayerAtack() {
  PlaySE(kAttackSound);
  co_await eng::wait_seconds(kAttackDelay);
  SetActive(Teshita, false);
  SetActive(Teshita2, true);
  AddScore(kAttackPoints);
  co_await eng::wait_seconds(kAttackTime);
  if (ExB04_Player* p = Figure()) p->Reset();
  SetActive(Teshita, true);
  SetActive(Teshita2, false);
}

}  // namespace game
