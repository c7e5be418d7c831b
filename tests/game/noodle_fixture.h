#pragma once
// A noodle-mode stage on a drawing screen with a fixed seed. The noodle
// result screen and stage select are taken out, so the stage stays to be
// looked at after it asked for either, and each request leaves a line in the
// log; LeaveTo puts a bare scene in their place to see what outlives the stage.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/common/SoundManager.h"
#include "game/common/Util.h"
#include "game/noodle/common/ExGameManager.h"
#include "game_fixture.h"

namespace game::test_support {

inline int Requests(const eng::log::Capture& log, const char* scene) {
  return Count(log.text(), "scene '" + std::string(scene) + "' does not exist");
}
inline int ExResultRequests(const eng::log::Capture& log) {
  return Requests(log, Util::SCENE_RESULT_EX);
}

template <class Manager>
class NoodleFixture : public GameFixture {
 public:
  void Open(const char* scene, unsigned seed) {
    LoadStage(scene, seed, /*screen=*/true);
    WithoutScene(Util::SCENE_RESULT_EX);
    WithoutScene(Util::SCENE_EX_STAGE_SELECT);
  }
  // The tap on the rule card, then on to the first frame of play.
  void StartPlay() {
    M().StartAnimation();
    Run(ExGameManager::kBannerTime + 0.02);
    ASSERT_TRUE(M().isPlaying);
    Sound().TakeJournal();
  }
  // An empty scene under `name`, so that a stage leaving for it is really gone.
  void LeaveTo(const char* name) {
    world().scenes().add(name, [](eng::World& w) { w.create("Elsewhere"); });
  }

  Manager& M() { return *dynamic_cast<Manager*>(world().controller()); }
  SoundManager& Sound() { return *FindSound(); }
  bool Shown(const char* name) {
    eng::Object* o = world().find(name, true);
    return o && o->active();
  }
  eng::Object& Find(const std::string& name) {
    eng::Object* o = world().find(name, true);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  void Frame() { world().frame(eng::World::kHeadlessFrame); }
};

}  // namespace game::test_support
