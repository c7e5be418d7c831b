#pragma once
// Rice stage 4 on a drawing screen (so its pictures load as in the game),
// with a fixed seed, and the handles its tests reach for: the manager, the
// cod roe, the finger, the sound journal and the pieces on the field. The
// result screen is taken out, so the stage stays to be looked at after its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/input.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/SoundManager.h"
#include "game/common/Util.h"
#include "game/stages/rice/stage04/BillMoving.h"
#include "game/stages/rice/stage04/GameManager_G04.h"
#include "game/stages/rice/stage04/TaracoManager.h"
#include "game_fixture.h"

namespace game::test_support {

using Journal = std::vector<std::string>;

class Gohan04Fixture : public GameFixture {
 public:
  static constexpr unsigned kSeed = 4;

  // Loads the stage afresh and runs its first frame: the rule card is up.
  void Open() {
    if (!HasGameWorld()) {
      StartWithScreen();
      WithoutScene(Util::SCENE_RESULT);
    }
    world().random().seed(kSeed);
    ASSERT_TRUE(world().load_scene_now(Util::SCENE_GOHAN_04));
    world().frame(eng::World::kHeadlessFrame);
  }
  // Opens the stage, taps the rule card and runs on to the first frame of play.
  void Play() {
    Open();
    if (!M().IsPlaying()) {
      M().GameStart();
      Run(GameManager::kBannerDelay + GameManager::kBannerTime + 0.02);
    }
    ASSERT_TRUE(M().IsPlaying());
    Steps(5);  // settled on the table
    Sound().TakeJournal();
  }

  GameManager_G04& M() { return *dynamic_cast<GameManager_G04*>(world().controller()); }
  eng::Object& Roe() { return *M().player; }
  TaracoManager& RoeLogic() { return *Roe().get<TaracoManager>(); }
  const Sprite& Face() { return Roe().get_in_children<eng::SpriteRenderer>()->picture; }
  bool RoeSolid() { return !Roe().get<eng::BoxCollider2D>()->is_trigger(); }
  SoundManager& Sound() { return *FindSound(); }
  bool Shown(const char* name) {
    eng::Object* o = world().find(name, true);
    return o && o->active();
  }

  // The finger anywhere on the screen.
  void Press() { world().service<eng::Input>()->feed_down({540, 900}); }
  void Release() { world().service<eng::Input>()->feed_up({540, 900}); }

  // A piece of the stage's own template, kept in the stage's list as a
  // spawned one is, and run one step so it has taken its place.
  eng::Object& Spawn(const std::string& tag) {
    const eng::Prefab* prefab = nullptr;
    for (const auto& p : M().billPrefabs)
      if (p.name == tag) prefab = &p;
    for (const auto& p : M().gohanPrefabs)
      if (p.name == tag) prefab = &p;
    EXPECT_NE(prefab, nullptr) << tag;
    eng::Object* o = world().spawn(*prefab, {0, 0}, 0, M().field.get());
    M().bills.emplace_back(o);
    Steps(1);
    return *o;
  }
  // Moves a piece to local x (its height stays); it slides on from there.
  static void Place(eng::Object& piece, float x) {
    piece.set_local_position({x, piece.local_position().y});
    piece.get<BillMoving>()->currentPosition = x;
  }
  // Just right of the roe, so it runs into it within a few steps.
  void PlaceBesideRoe(eng::Object& piece) { Place(piece, Roe().local_position().x + 0.8f); }
  void Frame() { world().frame(eng::World::kHeadlessFrame); }
  // Runs whole physics steps (and the frames around them).
  void Steps(int n) {
    const double until = world().fixed_time() + n * eng::World::kFixedStep - 1e-9;
    while (world().fixed_time() < until) world().frame(eng::World::kHeadlessFrame);
  }
  static int ResultRequests(const eng::log::Capture& log) {
    const std::string text = log.text();
    int n = 0;
    for (size_t at = text.find("scene 'ResultScene' does not exist"); at != std::string::npos;
         at = text.find("scene 'ResultScene' does not exist", at + 1))
      ++n;
    return n;
  }
};

}  // namespace game::test_support
