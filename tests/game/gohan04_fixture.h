#pragma once
// Rice stage 4 as its tests reach for it: the cod roe, the finger, and the
// pieces on the field.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/input.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/Util.h"
#include "game/stages/rice/stage04/BillMoving.h"
#include "game/stages/rice/stage04/GameManager_G04.h"
#include "game/stages/rice/stage04/TaracoManager.h"
#include "stage_fixture.h"

namespace game::test_support {

class Gohan04Fixture : public StageFixture<GameManager_G04> {
 public:
  static constexpr unsigned kSeed = 4;

  void Open() { StageFixture::Open(Util::SCENE_GOHAN_04, kSeed); }
  // Opens the stage, taps the rule card and runs on until the roe has
  // settled on the table.
  void Play() {
    Open();
    StartPlay();
    Steps(5);
    Sound().TakeJournal();
  }

  eng::Object& Roe() { return *M().player; }
  TaracoManager& RoeLogic() { return *Roe().get<TaracoManager>(); }
  const Sprite& Face() { return Roe().get_in_children<eng::SpriteRenderer>()->picture; }
  bool RoeSolid() { return !Roe().get<eng::BoxCollider2D>()->is_trigger(); }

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
};

}  // namespace game::test_support
