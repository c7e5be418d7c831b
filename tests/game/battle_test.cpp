// The battle's rules: which stage and item an id stands for, which key owns
// it, what it weighs, when OK counts and what the gauge judges; the capture
// rectangle on narrow and wide screens.
#include <gtest/gtest.h>

#include <vector>

#include "game/battle/TransformManager.h"

namespace game {
namespace {

using T = TransformManager;

TEST(BattleItems, IdsMapToStageItemAndKey) {
  struct Case {
    int id, stage, k;
    const char* gohan_key;
    const char* pan_key;
  };
  const Case cases[] = {
      {0, 1, 1, "G01_Item_1", "P01_Item_1"},  {3, 1, 4, "G01_Item_4", "P01_Item_4"},
      {4, 2, 1, "G02_Item_1", "P02_Item_1"},  {10, 3, 3, "G03_Item_3", "P03_Item_3"},
      {15, 4, 4, "G04_Item_4", "P04_Item_4"}, {16, 5, 1, "G05_Item_1", "P05_Item_1"},
      {19, 5, 4, "G05_Item_4", "P05_Item_4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(T::getStageNumber(c.id), c.stage);
    EXPECT_EQ(T::ItemNumber(c.id), c.k);
    EXPECT_EQ(T::OwnedKey(true, false, c.id), c.gohan_key);
    EXPECT_EQ(T::OwnedKey(false, false, c.id), c.pan_key);
  }
  // Anything past the fourth stage counts as the fifth; past the last item
  // there is no key at all, so nothing can be owned there.
  EXPECT_EQ(T::getStageNumber(-1), 5);
  EXPECT_EQ(T::OwnedKey(true, false, 20), "");
}

TEST(BattleItems, ChallengeIdsAreTheStagesBonusItems) {
  EXPECT_EQ(T::OwnedKey(true, true, 0), "OK_G01_Item");
  EXPECT_EQ(T::OwnedKey(false, true, 4), "OK_P05_Item");
  EXPECT_EQ(T::OwnedKey(true, true, 5), "");
}

TEST(BattleGauge, WeightsAndTheFullGauge) {
  EXPECT_EQ(T::ItemWeight(1), 5);
  EXPECT_EQ(T::ItemWeight(2), 8);
  EXPECT_EQ(T::ItemWeight(3), 12);
  EXPECT_EQ(T::ItemWeight(4), 15);
  int all = 0;
  for (int id = 0; id < 20; ++id) all += T::ItemWeight(T::ItemNumber(id));
  EXPECT_EQ(all, 200);

  struct Case {
    std::vector<int> ids;
    bool challenge;
    int gage, ending;
  };
  const Case cases[] = {
      // Every item 4 and two items 3: one short.
      {{3, 7, 11, 15, 19, 2, 6}, false, 99, 3},
      // A third item 3 goes past 100 and is held there.
      {{3, 7, 11, 15, 19, 2, 6, 10}, false, 100, 1},
      {{0, 4, 8, 12, 16}, false, 25, 3},
      {{0, 1, 2, 3, 4}, true, 100, 1},
      {{0, 1, 2, 3}, true, 80, 3},
      {{0, 1, 2}, true, 60, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.ids));
    const int gage = T::GageOf(c.ids, c.challenge);
    EXPECT_EQ(gage, c.gage);
    EXPECT_EQ(T::EndingTypeOf(gage), c.ending);
  }
}

TEST(BattleOk, AllowedCounts) {
  const struct {
    int count;
    bool main, challenge;
  } cases[] = {{2, false, false}, {3, false, true}, {4, false, true},
               {5, true, true},   {10, true, true}, {11, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(T::CountAllowed(c.count, false), c.main);
    EXPECT_EQ(T::CountAllowed(c.count, true), c.challenge);
  }
}

TEST(BattlePutArea, EdgesCountAsInside) {
  EXPECT_TRUE(T::PutAreaCheck(2.8f, 2.0f));
  EXPECT_TRUE(T::PutAreaCheck(-2.8f, -2.8f));
  EXPECT_FALSE(T::PutAreaCheck(2.81f, 0));
  EXPECT_FALSE(T::PutAreaCheck(0, 2.01f));
  EXPECT_FALSE(T::PutAreaCheck(0, -2.81f));
  // The stage's middle on screen is the world's origin.
  const eng::Vec2 w = T::ScreenToWorld({T::kOriginX, T::kOriginY});
  EXPECT_EQ(w.x, 0);
  EXPECT_EQ(w.y, 0);
}

TEST(BattleCapture, RectangleOnWideAndNarrowScreens) {
  const auto wide = T::CaptureRectOf(1080, 1920, 640, 600, 0, 70);
  EXPECT_EQ(wide.x, 220);
  EXPECT_EQ(wide.y, 730);
  EXPECT_EQ(wide.w, 640);
  EXPECT_EQ(wide.h, 600);
  // Narrower than the area: a square as wide as the screen.
  const auto narrow = T::CaptureRectOf(500, 900, 640, 600, 0, 70);
  EXPECT_EQ(narrow.w, 500);
  EXPECT_EQ(narrow.h, 500);
  EXPECT_EQ(narrow.x, 0);
  EXPECT_EQ(narrow.y, 270);
}

}  // namespace
}  // namespace game
