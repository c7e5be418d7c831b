#pragma once
// Ramen stage 1: a ladder lottery of three lines and five rows of rungs. The
// bowl waits on one line; under the lines wait the fish and two bombs. The
// player taps one of the red rungs, the others vanish, and the bowl walks
// down, crossing every rung it meets: the fish is +5, a bomb a life. Then a
// new board at once. Sixty seconds, three lives.
#include <array>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "game/noodle/common/ExGameManager.h"
#include "game/noodle/common/HandlerList.h"
#include "game/noodle/ramen/stage01/AmidaCell.h"
#include "game/noodle/ramen/stage01/AmidaLine.h"
#include "game/noodle/ramen/stage01/Goal_Ex01.h"
#include "game/noodle/ramen/stage01/LineObj.h"
#include "game/noodle/ramen/stage01/RutePoint.h"

namespace game {

class ExGameManager_G01 : public ExGameManager {
 public:
  static constexpr int kColumns = 3;
  static constexpr int kRows = 5;
  static constexpr int kPoints = kColumns * kRows;
  static constexpr int kPatterns = 3;
  static constexpr int kFishPoints = 5;
  static constexpr double kGoalWait = 1.5;
  static constexpr int kFishSound = 32;
  static constexpr int kBombSound = 22;

  // A board: in each row either the left rung or the right one, some of them
  // offered (red), and the (start column, fish column) pairs it is dealt with.
  struct Pattern {
    std::array<bool, kRows> left;
    std::array<bool, kRows> red;
    std::vector<std::pair<int, int>> pairs;
  };
  static const std::array<Pattern, kPatterns> kBoards;

  ExGameManager_G01();

  std::array<eng::Ref<RutePoint>, kPoints> points;
  std::array<eng::Ref<eng::Object>, kColumns> starts, gohan, goals, infoPotision;
  std::array<eng::Ref<Goal_Ex01>, kColumns> goalsObj;
  std::array<eng::Ref<LineObj>, kRows> left_lines, right_lines;
  eng::Ref<eng::UiImage> infotxt;
  std::array<Sprite, 4> info_Sp;

  std::vector<AmidaCell> ruteList;
  std::vector<eng::Ref<LineObj>> redlineList;
  int start = 0;
  int target = 0;
  int before = -1;
  bool isSuccess = false;
  bool isSelect = false;
  int beforeRandom = -1;

  // A new board, drawn at random: never the pattern of the board before.
  void CreateRute();
  // The board of pattern `pattern` (0 to 2) dealt with its pair `pair`.
  void LayBoard(int pattern, int pair);
  void S_Line(const AmidaLine& v);
  void LoadBoad();
  void MoveGohan();
  void DoGoal();
  void Reset();

 protected:
  void on_enable() override;
  void on_disable() override;
  void OnSceneStart() override;
  void ResetStage() override;

 private:
  bool RungShown(int row, bool isLeft) const;

  HandlerList<const AmidaLine&>::Subscription s_line_;
};

}  // namespace game
