#pragma once
// Last-boss stage 3: every second one of the boss's minions sets off down a
// random one of three lanes, six seconds to the end line. Gohan swipes from
// lane to lane and shoots the first one down its own lane: +1. One that
// reaches the line costs a life. Three lives; sixty seconds.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/noodle/common/ExGameManager.h"
#include "game/noodle/common/HandlerList.h"

namespace game {

class ExB03_Obj;

class ExGameManager_B03 : public ExGameManager {
 public:
  enum class SWIPE_DIR { RIGHT = 0, LEFT = 1, NONE = 2 };

  static constexpr int kLanes = 3;
  static constexpr int kShotSound = 21;
  static constexpr int kReachedSound = 12;
  // Screen pixels a finger must move sideways, more than it moves up or down.
  static constexpr float kSwipe = 150;
  static constexpr int kLaunchEvery = 1;

  ExGameManager_B03();

  std::vector<eng::Ref<eng::Object>> Objs, Objs2, Objs3;
  eng::Ref<eng::Object> Obj_End;
  eng::Ref<eng::Object> Player, Player_Left, Player_Start, Player_Right;
  int current_position = 1;
  int st_01 = 0, st_02 = 0, st_03 = 0;
  int Target_Timer = 0;
  bool isSwipeStart = false;
  eng::Vec2 touchStartPos;

  void LoadObj();
  void CheckTarget();
  void Hit(int line_id, int pid);
  void Damage();
  // The attack button.
  void CheckHit();
  void MoveLeft();
  void MoveRight();
  SWIPE_DIR GetSwipe();

  // The objects of lane 0, 1 or 2.
  const std::vector<eng::Ref<eng::Object>>& Lane(int lane) const;

 protected:
  void on_enable() override;
  void on_disable() override;
  void update() override;
  void StartStage() override;
  void ResetStage() override;
  void BeforeTick() override;
  // The marchers stop where they are and go back to the top, hidden.
  void OnEndPlay() override;

 private:
  void SetUp();
  void MoveTo(int lane);
  HandlerList<int, int>::Subscription hit_;
  HandlerList<>::Subscription damage_;
};

}  // namespace game
