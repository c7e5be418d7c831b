#pragma once
// One stone of last-boss stage 4's column. The lower five slide back and
// forth between their side and the middle (a second a slide, a second and a
// tenth of rest at each end); neighbours start on opposite sides, so they
// meet in the middle by turns. The sixth, at the top, stays put.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class ExB04_Stone : public eng::Behaviour {
 public:
  static constexpr int kTopStone = 5;
  // Seconds of a slide, and of the rest after it.
  static constexpr float SPEED = 1;
  static constexpr float INTERVAL = 1;
  static constexpr double kSetOff = 0.1;
  static constexpr double kOddStart = 1;
  static constexpr double kEvenStart = 2;

  ExB04_Stone();

  int p_id = 0;
  int move_id = 0;
  // The moving body, carrying the stone's contact object.
  eng::Ref<eng::Object> Stone;
  eng::Ref<eng::Object> Left, Center, Right;
  // Pan riding on the stone.
  eng::Ref<eng::Object> PlayerObj;
  eng::Vec2 start;
  eng::RoutineId ac_lf = 0, ac_rt = 0;

  void Reset(int m_id, int id);
  void DoMove();
  void PlayerSet(bool st);
  eng::Vec2 GetStonePosition() const;
  void StopObj();
  // Whether this start put it on the left.
  bool StartsLeft() const { return startsLeft_; }

 private:
  eng::Routine LeftMove();
  eng::Routine RightMove();
  eng::Routine Slide(eng::Ref<eng::Object> to, bool then_left);
  void StopMoving();

  bool startsLeft_ = false;
};

}  // namespace game
