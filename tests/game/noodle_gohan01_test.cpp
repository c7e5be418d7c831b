// Ramen stage 1, the ladder lottery: which red rung leads the bowl to the
// fish on every board, when the five points arrive, three bombs ending the
// stage, the boards never repeating, and taps that must change nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/ui_image.h"
#include "game/common/MainController.h"
#include "game/noodle/ramen/stage01/ExGameManager_G01.h"
#include "noodle_fixture.h"

namespace game {
namespace {

using test_support::ExResultRequests;
using M01 = ExGameManager_G01;

class Ladder : public test_support::NoodleFixture<M01> {
 protected:
  void SetUp() override {
    NoodleFixture::SetUp();
    Open("GohanExStage01", 5);
  }
  LineObj& Rung(int row) {
    const auto& board = M01::kBoards[M().beforeRandom];
    return *(board.left[row] ? M().left_lines : M().right_lines)[row];
  }
  // Lays the board, taps the red rung of `row`, and waits for the walk and
  // the pause at the goal: +5 (true) or a life (false).
  bool Walk(int pattern, int pair, int row) {
    M().Reset();
    M().beforeRandom = pattern;
    M().LayBoard(pattern, pair);
    M().life = 3;
    M().Timer = 60;
    const int before = M().score;
    Rung(row).SelectLine();
    Run(20 * 0.15 + M01::kGoalWait + 0.1);
    EXPECT_TRUE(M().score == before + 5 || M().life == 2) << pattern << pair << row;
    return M().score == before + 5;
  }
};

TEST_F(Ladder, EveryRedRungOfEveryBoardLeadsWhereTheTableSays) {
  struct Case {
    int pattern, start, fish;
    std::set<int> winning;
  };
  const Case cases[] = {
      {0, 0, 2, {3}},    {0, 1, 2, {0}},    {0, 2, 2, {2}},    {0, 1, 1, {3}},
      {1, 1, 2, {2}},    {1, 2, 2, {3, 4}}, {1, 1, 0, {3, 4}}, {2, 1, 0, {0}},
      {2, 1, 2, {1, 2}}, {2, 0, 1, {0}},    {2, 2, 1, {1, 2}},
  };
  StartPlay();
  int checked = 0;
  for (const Case& c : cases) {
    const M01::Pattern& board = M01::kBoards[c.pattern];
    int pair = 0;
    while (board.pairs[pair] != std::make_pair(c.start, c.fish)) ++pair;
    for (int row = 0; row < M01::kRows; ++row) {
      if (!board.red[row]) continue;
      EXPECT_EQ(Walk(c.pattern, pair, row), c.winning.count(row) == 1)
          << "pattern " << c.pattern << " start " << c.start << " rung " << row;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 4 * 3 + 3 * 3 + 4 * 3);  // every pair, every red rung
}

TEST_F(Ladder, TheFishScoresOnePointFiveSecondsAfterTheWalk) {
  StartPlay();
  M().beforeRandom = 0;
  M().LayBoard(0, 1);  // start 1, fish 2: the top rung wins
  Rung(0).SelectLine();
  // Points: (0,1) across to (0,2), then down rows 1 to 4: six points, then the goal.
  Run(5 * 0.15 + 0.05);
  EXPECT_EQ(M().target, 17);
  Sound().TakeJournal();
  Run(0.15);
  EXPECT_EQ(Sound().TakeJournal(), (test_support::Journal{"se:32"}));
  Run(M01::kGoalWait - 0.1);
  EXPECT_EQ(M().score, 0);
  Run(0.15);
  EXPECT_EQ(M().score, 5);
  EXPECT_EQ(M().life, 3);
  EXPECT_FALSE(M().isSelect);  // a new board waits
  EXPECT_NE(M().beforeRandom, 0);
}

TEST_F(Ladder, TheThirdBombEndsTheStageAtOnce) {
  eng::log::Capture log;
  StartPlay();
  M().score = 10;
  for (int bomb = 1; bomb <= 3; ++bomb) {
    M().beforeRandom = 0;
    M().LayBoard(0, 1);
    Rung(2).SelectLine();  // not the top rung: a bomb
    Run(10 * 0.15 + M01::kGoalWait + 0.1);
    EXPECT_EQ(M().life, 3 - bomb);
    EXPECT_EQ(ExResultRequests(log), bomb == 3 ? 1 : 0);
  }
  EXPECT_EQ(MainController::resultScore, 10);
  EXPECT_FALSE(M().isPlaying);
  Run(3);
  EXPECT_EQ(ExResultRequests(log), 1);
}

TEST_F(Ladder, TwoBoardsInARowNeverShareAPattern) {
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int before = M().beforeRandom;
    M().CreateRute();
    EXPECT_NE(M().beforeRandom, before);
    seen.insert(M().beforeRandom);
    size_t red = 0;
    for (bool r : M01::kBoards[M().beforeRandom].red) red += r;
    EXPECT_EQ(M().redlineList.size(), red);
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Ladder, ARungTappedBeforePlayOrAfterAChoiceOnlyLooksChosen) {
  M().beforeRandom = 2;
  M().LayBoard(2, 0);  // three red rungs, rows 0 to 2
  const eng::Vec2 home = M().gohan[M().start]->local_position();
  Rung(1).SelectLine();
  Run(1);
  EXPECT_EQ(Rung(1).Img->picture->name, "rung_select");
  EXPECT_FALSE(M().isSelect);
  EXPECT_TRUE(Rung(0).object().active());
  EXPECT_EQ(M().gohan[M().start]->local_position(), home);

  StartPlay();
  M().beforeRandom = 2;
  M().LayBoard(2, 0);
  Rung(0).SelectLine();
  const int target = M().target;
  Rung(0).SelectLine();  // the same rung again: the walk is not started twice
  EXPECT_EQ(M().target, target);
  EXPECT_FALSE(Rung(1).object().active());
  EXPECT_FALSE(Rung(2).object().active());
}

}  // namespace
}  // namespace game
