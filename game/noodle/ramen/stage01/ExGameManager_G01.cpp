/*
 * Plays a ladder puzzle: the player picks one red rung to keep, the other red ones vanish, and a
 * bowl walks down to a fish or a bomb. CreateRute draws a board and LayBoard sets it out; a tap
 * then arrives through LineObj's S_Line, and LoadBoad starts the walk. MoveGohan takes one step
 * per call and invokes itself until the bowl leaves the last row, after which DoGoal books the
 * result and lays the next board. The walk's state is in target and before, which LayBoard has to
 * set first.
 */
#include "game/noodle/ramen/stage01/ExGameManager_G01.h"

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/common/SetActive.h"

namespace game {

// Rows top to bottom: L = the left rung shows, R = the right one; * = red.
const std::array<ExGameManager_G01::Pattern, ExGameManager_G01::kPatterns>
    ExGameManager_G01::kBoards{{
        // R*, L, L*, R*, L
        {{false, true, true, false, true},
         {true, false, true, true, false},
         {{0, 2}, {1, 2}, {2, 2}, {1, 1}}},
        // R, R, R*, L*, L*
        {{false, false, false, true, true},
         {false, false, true, true, true},
         {{1, 2}, {2, 2}, {1, 0}}},
        // L*, R*, R*, L, L
        {{true, false, false, true, true},
         {true, true, true, false, false},
         {{1, 0}, {1, 2}, {0, 1}, {2, 1}}},
    }};

ExGameManager_G01::ExGameManager_G01() {
  SPEED = 0.15f;
  INTERVAL = 0;
  expose("CreateRute", [this] { CreateRute(); });
  expose("LoadBoad", [this] { LoadBoad(); });
  // MoveGohan and DoGoal are also run and cancelled by these names through invoke and
  // cancel_invoke.
  expose("MoveGohan", [this] { MoveGohan(); });
  expose("DoGoal", [this] { DoGoal(); });
  expose("Reset", [this] { Reset(); });
}

void ExGameManager_G01::on_enable() {
  s_line_ = LineObj::S_Line.Add([this](const AmidaLine& v) { S_Line(v); });
}

void ExGameManager_G01::on_disable() {
  s_line_.reset();
}

void ExGameManager_G01::OnSceneStart() {
  isSuccess = false;
  Localize(infotxt, info_Sp);
  beforeRandom = -1;
  CreateRute();
}

void ExGameManager_G01::ResetStage() {
  Reset();
}

void ExGameManager_G01::Reset() {
  // A walk or a goal still pending belongs to the board being replaced.
  cancel_invoke("MoveGohan");
  cancel_invoke("DoGoal");
  isSelect = false;
  isSuccess = false;
  CreateRute();
}

void ExGameManager_G01::CreateRute() {
  int pattern = Random().range(0, kPatterns - 1);
  // Never lays the same board twice running: drawing 2 again gives (2 + 1) % 3 = 0. At scene start
  // beforeRandom is -1, so the first draw stands.
  if (pattern == beforeRandom) pattern = (pattern + 1) % kPatterns;
  beforeRandom = pattern;
  // The boards list different numbers of pairs, so the bound comes from the one drawn.
  const int pairs = static_cast<int>(kBoards[pattern].pairs.size());
  LayBoard(pattern, Random().range(0, pairs - 1));
}

// In a pair, first is the bowl's start column and second the fish's. Rungs on both sides are reset
// before the board is applied, because the last round left some of them hidden or red.
void ExGameManager_G01::LayBoard(int pattern, int pair) {
  for (int i = 0; i < kRows; ++i) {
    if (LineObj* l = left_lines[i].get()) {
      l->SetValue({.line = i, .isLeft = true});
      l->Reset();
    }
    if (LineObj* r = right_lines[i].get()) {
      r->SetValue({.line = i, .isLeft = false});
      r->Reset();
    }
  }
  for (int i = 0; i < kColumns; ++i) {
    SetActive(gohan[i], false);
    SetActive(infoPotision[i], false);
    if (eng::Object* bowl = gohan[i].get())
      if (const eng::Object* mark = starts[i].get()) {
        // A step still under way would carry the bowl off the start mark again.
        if (eng::Tween* t = Tweens()) t->cancel(*bowl);
        bowl->set_local_position(mark->local_position());
      }
  }
  redlineList.clear();
  ruteList.clear();

  const Pattern& board = kBoards[pattern];
  start = board.pairs[pair].first;
  const int fish = board.pairs[pair].second;
  for (int row = 0; row < kRows; ++row) {
    LineObj* shown = (board.left[row] ? left_lines : right_lines)[row].get();
    LineObj* hidden = (board.left[row] ? right_lines : left_lines)[row].get();
    // With one side hidden, each row offers a single rung, which MoveGohan's choice of direction
    // relies on.
    if (hidden) hidden->SetVisible(false);
    if (shown && board.red[row]) {
      shown->SetRed();
      redlineList.emplace_back(shown);
    }
  }
  target = start;
  before = -1;
  SetActive(gohan[start], true);
  SetActive(infoPotision[start], true);
  SetActive(infotxt, true);
  for (int i = 0; i < kColumns; ++i)
    if (Goal_Ex01* g = goalsObj[i].get()) g->SetValue(i == fish ? 1 : 0);
}

void ExGameManager_G01::S_Line(const AmidaLine& v) {
  // One pick per board: isSelect stays set through the walk until Reset clears it, so a later tap
  // can't remove more rungs under the bowl.
  if (isSelect || !isPlaying) return;
  isSelect = true;
  for (auto& mark : infoPotision) SetActive(mark, false);
  SetActive(infotxt, false);
  for (auto& rung : redlineList)
    if (LineObj* l = rung.get())
      if (l->data.line != v.line) l->SetVisible(false);
  LoadBoad();
}

void ExGameManager_G01::LoadBoad() {
  ruteList.clear();
  for (int i = 0; i < kPoints; ++i) {
    const AmidaCell cell{.index = i, .colmn = i % kColumns, .line = i / kColumns};
    if (RutePoint* p = points[i].get()) p->value = cell;
    ruteList.push_back(cell);
  }
  // -1 matches no cell, so the first step may take a rung to either side.
  before = -1;
  MoveGohan();
}

bool ExGameManager_G01::RungShown(int row, bool isLeft) const {
  const LineObj* rung = (isLeft ? left_lines : right_lines)[row].get();
  return rung && rung->Shown();
}

// Moves the bowl to target, then works out the next cell. On the second board from column 1, with
// the red rung of row 2 kept, it visits 1, 2, 5, 4, 7, 8, 11 and 14. The next number, 17, is past
// the 15 points, and 17 - 15 gives goal column 2.
void ExGameManager_G01::MoveGohan() {
  eng::Object* bowl = gohan[start].get();
  eng::Tween* tween = Tweens();
  for (size_t at = 0; at < ruteList.size(); ++at) {
    const AmidaCell& cell = ruteList[at];
    if (cell.index != target) continue;
    if (bowl && tween)
      if (RutePoint* p = points[at].get()) tween->move(*bowl, p->object().local_position(), SPEED);
    int next = target + kColumns;
    const int row = cell.line;
    // A rung is crossed only if the bowl didn't just come over it. From cell 1 over a right rung
    // it reaches 2; there before is 1, so it goes down to 5 and not back.
    switch (cell.colmn) {
      case 0:
        if (RungShown(row, true) && target + 1 != before) next = target + 1;
        break;
      case 1:
        if (RungShown(row, true) && before != target - 1)
          next = target - 1;
        else if (RungShown(row, false) && target + 1 != before)
          next = target + 1;
        break;
      default:
        if (RungShown(row, false) && target - 1 != before) next = target - 1;
        break;
    }
    before = target;
    target = next;
    // The delay equals the tween's length, so the bowl has arrived when the next step begins.
    invoke("MoveGohan", SPEED);
    return;
  }
  // Off the last row: under a column, or nowhere at all.
  const int column = target - kPoints;
  if (column < 0 || column >= kColumns) return;
  const Goal_Ex01* goal = goalsObj[column].get();
  // A missing goal counts as no fish and ends in Damege.
  isSuccess = goal && goal->IsFish();
  if (bowl && tween)
    if (const eng::Object* mark = goals[column].get())
      tween->move(*bowl, mark->local_position(), SPEED);
  PlaySE(isSuccess ? kFishSound : kBombSound);
  invoke("DoGoal", kGoalWait);
}

void ExGameManager_G01::DoGoal() {
  if (isSuccess)
    AddScore(kFishPoints);
  else
    Damege();
  // Asked only after the points or the damage are booked, so a game that is over by then gets no
  // new board.
  if (!Ended()) Reset();
}

}  // namespace game
