#pragma once
// A main-mode stage on a drawing screen (so its pictures load as in the
// game), with a fixed seed, and the handles every stage test reaches for:
// the manager, the sound journal, whether an object shows, whole physics
// steps. The result screen is taken out, so the stage stays to be looked at
// after its end, and each request for it leaves a line in the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/common/SoundManager.h"
#include "game/common/Util.h"
#include "game/stages/common/GameManager.h"
#include "game_fixture.h"

namespace game::test_support {

template <class Manager>
class StageFixture : public GameFixture {
 public:
  // Loads the stage afresh and runs its first frame: the rule card is up.
  void Open(const char* scene, unsigned seed) { LoadStage(scene, seed, /*screen=*/true); }
  // Taps the rule card of an open stage and runs on to the first frame of play.
  void StartPlay() {
    if (!M().IsPlaying()) {
      M().GameStart();
      Run(GameManager::kBannerDelay + GameManager::kBannerTime + 0.02);
    }
    ASSERT_TRUE(M().IsPlaying());
    Sound().TakeJournal();
  }

  Manager& M() { return *dynamic_cast<Manager*>(world().controller()); }
  SoundManager& Sound() { return *FindSound(); }
  bool Shown(const char* name) {
    eng::Object* o = world().find(name, true);
    return o && o->active();
  }
  void Frame() { world().frame(eng::World::kHeadlessFrame); }
  // Runs whole physics steps (and the frames around them).
  void Steps(int n) {
    const double until = world().fixed_time() + n * eng::World::kFixedStep - 1e-9;
    while (world().fixed_time() < until) Frame();
  }
};

}  // namespace game::test_support
