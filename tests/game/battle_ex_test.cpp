// The noodle battle's rules: which key owns each item of the three kinds,
// what they weigh, how far the page goes, what each rival needs and which key
// a win stores.
#include <gtest/gtest.h>

#include <vector>

#include "game/battle/TransformManager_Ex.h"

namespace game {
namespace {

using Ex = TransformManager_Ex;
using Kind = Ex::Kind;

TEST(NoodleBattleItems, KeysWeightsAndPagesByKind) {
  struct Case {
    Kind kind;
    int count, last_position, all_weigh;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {Kind::Ramen, 12, 7, 150, "EX_G01_Item_1", "EX_G03_Item_4"},
      {Kind::Pasta, 12, 7, 150, "EX_P01_Item_1", "EX_P03_Item_4"},
      {Kind::LastBoss, 16, 11, 160, "EX_LB01_Item_1", "EX_LB04_Item_4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    EXPECT_EQ(Ex::ItemCount(c.kind), c.count);
    EXPECT_EQ(Ex::LastPositionOf(c.kind), c.last_position);
    EXPECT_EQ(Ex::OwnedKey(c.kind, 0), c.first);
    EXPECT_EQ(Ex::OwnedKey(c.kind, c.count - 1), c.last);
    // Past either end there is nothing to own.
    EXPECT_EQ(Ex::OwnedKey(c.kind, c.count), "");
    EXPECT_EQ(Ex::OwnedKey(c.kind, -1), "");
    int all = 0;
    for (int id = 0; id < c.count; ++id) all += Ex::ItemWeight(c.kind, Ex::ItemNumber(id));
    EXPECT_EQ(all, c.all_weigh);
  }
  EXPECT_EQ(Ex::OwnedKey(Kind::Ramen, 6), "EX_G02_Item_3");
  EXPECT_EQ(Ex::OwnedKey(Kind::LastBoss, 13), "EX_LB04_Item_2");
  // The boss's items weigh what the main battle's do; the rivals' more.
  EXPECT_EQ(Ex::ItemWeight(Kind::LastBoss, 2), 8);
  EXPECT_EQ(Ex::ItemWeight(Kind::Pasta, 2), 10);
}

TEST(NoodleBattleItems, TheBossComesFirstThenRamenOrPasta) {
  EXPECT_EQ(Ex::KindOf(true, true), Kind::LastBoss);
  EXPECT_EQ(Ex::KindOf(true, false), Kind::LastBoss);
  EXPECT_EQ(Ex::KindOf(false, true), Kind::Ramen);
  EXPECT_EQ(Ex::KindOf(false, false), Kind::Pasta);
}

TEST(NoodleBattleJudgement, EachRivalsLine) {
  struct Case {
    Kind kind;
    int stage;
    std::vector<int> ids;
    int gage, ending;
    const char* win_key;
  };
  const Case cases[] = {
      // Rank 1 falls to a gauge of 30; two items 4 make 40.
      {Kind::Ramen, 1, {3, 7, 0, 4, 8}, 55, 1, "WIN_EX_G01"},
      {Kind::Ramen, 1, {0, 4, 8, 1}, 25, 3, "WIN_EX_G01"},
      // Rank 2: 60 is short of 65.
      {Kind::Ramen, 2, {3, 7, 1, 0, 4}, 60, 3, "WIN_EX_G02"},
      {Kind::Ramen, 2, {3, 7, 2, 0, 4}, 65, 1, "WIN_EX_G02"},
      // Rank 3 and every rank past it want a full gauge.
      {Kind::Pasta, 3, {3, 7, 11, 2, 6, 0}, 95, 3, "WIN_EX_P03"},
      {Kind::Pasta, 3, {3, 7, 11, 2, 6, 0, 4}, 100, 1, "WIN_EX_P03"},
      {Kind::Pasta, 4, {3, 7, 11, 2, 6, 0, 4}, 100, 1, ""},
      {Kind::Pasta, 0, {3, 7, 11}, 60, 3, ""},
      // All twelve weigh 150 and are held at 100.
      {Kind::Ramen, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 100, 1, "WIN_EX_G03"},
      // The boss: every item 4 and two items 3 weigh 84; four items 3 more fill it.
      {Kind::LastBoss, 2, {3, 7, 11, 15, 2, 6}, 84, 3, "WIN_EX_LB"},
      {Kind::LastBoss, 0, {3, 7, 11, 15, 2, 6, 10, 14}, 100, 1, "WIN_EX_LB"},
      // Ids of another kind weigh nothing.
      {Kind::Ramen, 1, {12, 13, 14, 15, -1}, 0, 3, "WIN_EX_G01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.ids));
    const int gage = Ex::GageOf(c.kind, c.ids);
    EXPECT_EQ(gage, c.gage);
    EXPECT_EQ(Ex::EndingTypeOf(c.kind, c.stage, gage), c.ending);
    EXPECT_EQ(Ex::WinKey(c.kind, c.stage), c.win_key);
  }
}

TEST(NoodleBattleJudgement, FiveToTenItemsForEveryRival) {
  for (int count : {0, 4, 11}) EXPECT_FALSE(Ex::CountAllowed(count)) << count;
  for (int count : {5, 10}) EXPECT_TRUE(Ex::CountAllowed(count)) << count;
}

}  // namespace
}  // namespace game
