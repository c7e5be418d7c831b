// Ramen stage 3, food onto trays, played with the pointer: each bowl onto
// each tray and into empty space, the third bowl sending a tray away (and the
// bowls that still count), and bombs set off by a drag or a tap, once each.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"
#include "game/common/MainController.h"
#include "game/noodle/ramen/stage03/ExGameManager_G03.h"
#include "noodle_fixture.h"

namespace game {
namespace {

using test_support::ExResultRequests;
using test_support::Journal;
using M03 = ExGameManager_G03;
using eng::Vec2;

class Trays : public test_support::NoodleFixture<M03> {
 protected:
  void SetUp() override {
    NoodleFixture::SetUp();
    Open("GohanExStage03", 6);
    StartPlay();
    // The top line held still across the screen, its four items on show.
    eng::Object& line = *M().lines[0].line;
    world().service<eng::Tween>()->cancel(line);
    const Vec2 a = M().lines[0].start->local_position(), b = M().lines[0].end->local_position();
    line.set_local_position({(a.x + b.x) / 2, a.y});
  }
  eng::Input& Pointer() { return *world().service<eng::Input>(); }
  ExG03_Target& Item(int k) { return *M().lines[0].target_obj[k]; }
  Vec2 Centre(const eng::Object& o) { return o.get<eng::UiRect>()->screen_center(); }
  // Deals kind `kind` into slot k and carries it along `path` (screen pixels).
  void Carry(int k, int kind, std::initializer_list<Vec2> path) {
    Item(k).SetTarget(kind, M().target_sp[kind]);
    Vec2 at = Centre(Item(k).object());
    Pointer().feed_down(at);
    Frame();
    for (Vec2 to : path) {
      for (int f = 1; f <= 12; ++f) {
        Pointer().feed_move(at + (to - at) * (f / 12.0f));
        Frame();
      }
      at = to;
    }
    Pointer().feed_up(at);
    Frame();
    Frame();
  }
  // Over the belts to above the tray, then down onto it.
  void OntoTray(int k, int kind, const eng::Ref<eng::Object>& tray) {
    const Vec2 start = Centre(Item(k).object());
    const Vec2 target = Centre(*tray);
    Carry(k, kind, {{start.x, 1040}, {target.x, 1040}, target});
  }
  void Tap(const eng::Object& o) {
    const Vec2 at = Centre(o);
    Pointer().feed_down(at);
    Frame();
    Pointer().feed_up(at);
    Frame();
  }
  bool CopyShown() { return Shown("DraggObj"); }
};

TEST_F(Trays, EachBowlOntoEachTrayAndIntoEmptySpace) {
  struct Case {
    int kind;
    const char* where;  // "rice", "ramen" or "" for empty space
    int points, lives, rice, ramen;
  };
  const Case cases[] = {
      {ExG03_Target::kGohan, "rice", 5, 3, 1, 0},  {ExG03_Target::kRamen, "ramen", 5, 3, 0, 1},
      {ExG03_Target::kGohan, "ramen", 0, 2, 0, 0}, {ExG03_Target::kRamen, "rice", 0, 2, 0, 0},
      {ExG03_Target::kGohan, "", 0, 3, 0, 0},
  };
  for (const Case& c : cases) {
    M().score = 0;
    M().life = 3;
    M().gohan_count = M().ramen_count = 0;
    Sound().TakeJournal();
    const std::string where = c.where;
    if (where.empty())
      Carry(1, c.kind, {{540, 260}});
    else
      OntoTray(1, c.kind, where == "rice" ? M().Ob_Gohon : M().Ob_Ramen);
    EXPECT_EQ(M().score, c.points) << c.kind << where;
    EXPECT_EQ(M().life, c.lives) << c.kind << where;
    EXPECT_EQ(M().gohan_count, c.rice) << c.kind << where;
    EXPECT_EQ(M().ramen_count, c.ramen) << c.kind << where;
    EXPECT_EQ(Sound().TakeJournal(), c.lives < 3 ? Journal{"se:22"} : Journal{});
    // Scored, lost or dropped, the bowl has left the line and the hand.
    EXPECT_FALSE(Item(1).GetDraggable());
    EXPECT_FALSE(CopyShown());
  }
}

TEST_F(Trays, TheThirdBowlSendsTheTrayAwayAndBowlsWhileItIsAwayStillScore) {
  for (int k = 0; k < 3; ++k) OntoTray(k, ExG03_Target::kGohan, M().Ob_Gohon);
  EXPECT_EQ(M().gohan_count, 3);
  EXPECT_EQ(Sound().TakeJournal(), Journal{"se:32"});
  EXPECT_TRUE(Shown("Obon_Gohans[2]"));
  // A fourth within the 0.7 s still lands, and sends it again.
  M().ItemUseAction("DraggObj", M03::kGohanDrop, "G03_Gohan", "", Find("DraggObj"),
                    Find(M03::kGohanDrop));
  EXPECT_EQ(M().score, 20);
  EXPECT_EQ(M().gohan_count, 4);
  EXPECT_EQ(Sound().TakeJournal(), Journal{"se:32"});
  Run(0.8);
  EXPECT_FALSE(M().isGohan_Drop_OK);
  // While it is away: +5, but nothing on the tray.
  M().ItemUseAction("DraggObj", M03::kGohanDrop, "G03_Gohan", "", Find("DraggObj"),
                    Find(M03::kGohanDrop));
  EXPECT_EQ(M().score, 25);
  EXPECT_EQ(M().gohan_count, 4);
  Run(1.0);
  EXPECT_TRUE(M().isGohan_Drop_OK);
  EXPECT_EQ(M().gohan_count, 0);
  EXPECT_FALSE(Shown("Obon_Gohans[0]"));
  EXPECT_EQ(M().Ob_Gohon->local_position(), M().Ob_Gohon_Start->local_position());
  // The ramen tray never moved and its bowls are not touched.
  EXPECT_EQ(M().ramen_count, 0);
  EXPECT_EQ(M().Ob_Ramen->local_position(), M().Ob_Ramen_Start->local_position());
}

TEST_F(Trays, ABombCostsALifeOnceWhetherDraggedOrTapped) {
  eng::log::Capture log;
  M().score = 15;
  // Dragged: set off as the drag begins, and nothing is carried.
  Item(0).SetTarget(ExG03_Target::kBomb, M().target_sp[ExG03_Target::kBomb]);
  const Vec2 at = Centre(Item(0).object());
  Pointer().feed_down(at);
  Frame();
  for (int f = 1; f <= 6; ++f) {
    Pointer().feed_move(at + Vec2{0, 6.0f * f});
    Frame();
  }
  EXPECT_EQ(M().life, 2);
  EXPECT_FALSE(Item(0).GetDraggable());
  EXPECT_FALSE(CopyShown());
  Pointer().feed_up(at + Vec2{0, 36});
  Frame();
  EXPECT_EQ(M().life, 2);  // the release of a begun drag is no tap
  // Its empty place tapped: nothing.
  Tap(Item(0).object());
  EXPECT_EQ(M().life, 2);
  // Tapped: set off; tapped again: nothing.
  Item(2).SetTarget(ExG03_Target::kBomb, M().target_sp[ExG03_Target::kBomb]);
  Tap(Item(2).object());
  Tap(Item(2).object());
  EXPECT_EQ(M().life, 1);
  EXPECT_FALSE(Shown("lifes[1]"));
  // A rice bowl tapped is no bomb.
  Item(3).SetTarget(ExG03_Target::kGohan, M().target_sp[ExG03_Target::kGohan]);
  Tap(Item(3).object());
  EXPECT_EQ(M().life, 1);
  EXPECT_TRUE(Item(3).GetDraggable());
  // The third ends the stage at once, with the score.
  Item(1).SetTarget(ExG03_Target::kBomb, M().target_sp[ExG03_Target::kBomb]);
  Tap(Item(1).object());
  EXPECT_EQ(M().life, 0);
  EXPECT_EQ(ExResultRequests(log), 1);
  EXPECT_EQ(MainController::resultScore, 15);
  EXPECT_FALSE(M().isPlaying);
}

}  // namespace
}  // namespace game
