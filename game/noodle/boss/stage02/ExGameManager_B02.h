#pragma once
// Last-boss stage 2: the boss sways along the roof, centre, right, centre,
// left, a second a leg, throwing something every second straight down from
// where it stands. Pan, dragged about the garden, catches: an egg +1, a
// chili pepper a life. Three lives; sixty seconds.
#include <vector>

#include "engine/core/ref.h"
#include "game/noodle/common/ExGameManager.h"
#include "game/noodle/common/HandlerList.h"

namespace game {

class ExGameManager_B02 : public ExGameManager {
 public:
  static constexpr int kEggSound = 11;
  static constexpr int kChiliSound = 12;
  // Ticks of the one-second routine between throws.
  static constexpr int kThrowEvery = 1;

  ExGameManager_B02();

  eng::Ref<eng::Object> Boss, Boss_Start, Boss_Left, Boss_Right, Boss_End;
  // The pool of throwables, each carrying an ExB02_Target.
  std::vector<eng::Ref<eng::Object>> targetObjs;
  int Target_Timer = 0;

  void LoadTarget();
  // Throws the first ready throwable from where the boss is.
  void CheckTarget();
  void Hit(int pid, int obj_id);

 protected:
  void on_enable() override;
  void on_disable() override;
  void StartStage() override;
  void ResetStage() override;
  void BeforeTick() override;

 private:
  eng::Routine Target_Left();
  eng::Routine Target_Right();
  eng::Routine Sway(eng::Ref<eng::Object> side, bool then_right);
  void SetUp();
  HandlerList<int, int>::Subscription hit_;
};

}  // namespace game
