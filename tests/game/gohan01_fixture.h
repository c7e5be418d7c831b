#pragma once
// Rice stage 1 on a drawing screen (so its pictures load as in the game),
// with a fixed seed, and the handles the stage tests reach for: the manager,
// the bowl, the sound journal and the pieces on the table. The result screen
// is taken out, so the stage stays to be looked at after its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_rect.h"
#include "game/common/SoundManager.h"
#include "game/common/Util.h"
#include "game/stages/rice/stage01/GameManager_G05.h"
#include "game/stages/rice/stage01/MisoshiruManager.h"
#include "game/stages/rice/stage01/OkazuMoving.h"
#include "stage_fixture.h"

namespace game::test_support {

class Gohan01Fixture : public StageFixture<GameManager_G05> {
 public:
  static constexpr unsigned kSeed = 5;

  void Open() { StageFixture::Open(Util::SCENE_GOHAN_01, kSeed); }
  // Opens the stage, taps the rule card and runs on to the first frame of play.
  void Play() {
    Open();
    StartPlay();
  }

  eng::Object& Bowl() { return *M().player; }
  MisoshiruManager& BowlLogic() { return *Bowl().get<MisoshiruManager>(); }
  std::string BowlFace() {
    const auto& p = Bowl().get<eng::SpriteRenderer>()->picture;
    return p ? p->name : "(none)";
  }

  // A new piece from the stage's own templates, in the lane it chose.
  eng::Object& Spawn(bool ocha) {
    M().OkazuStart(ocha);
    const auto all =
        world().find_all_with_tag(ocha ? OkazuMoving::kOchaTag : OkazuMoving::kOkazuTag);
    EXPECT_FALSE(all.empty());
    return **std::max_element(all.begin(), all.end(),
                              [](auto* a, auto* b) { return a->serial() < b->serial(); });
  }
  // Moves a piece to (x, y); it rises on from there.
  static void Place(eng::Object& piece, float x, float y) {
    piece.set_local_position({x, y});
    piece.get<OkazuMoving>()->currentPosition = y;
  }
  // Just under the bowl, so the next step or two brings it in.
  void PlaceUnderBowl(eng::Object& piece) {
    const eng::Vec2 bowl = Bowl().position();
    Place(piece, bowl.x, bowl.y - 0.9f);
  }
};

}  // namespace game::test_support
