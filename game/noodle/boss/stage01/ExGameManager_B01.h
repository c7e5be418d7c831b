#pragma once
// Last-boss stage 1: six pots, and out of each a minion (tap: +1) or an egg
// friend (tap: -1) keeps popping. Gohan jumps to the pot tapped for half a
// second. No lives; sixty seconds.
#include <vector>

#include "engine/core/ref.h"
#include "game/noodle/common/ExGameManager.h"
#include "game/noodle/common/HandlerList.h"

namespace game {

class ExGameManager_B01 : public ExGameManager {
 public:
  static constexpr int kGoodSound = 21;
  static constexpr int kBadSound = 12;
  static constexpr double kPlayerTime = 0.5;

  ExGameManager_B01();

  // The pots, each carrying an ExB01_Obj, and where Gohan stands at each.
  std::vector<eng::Ref<eng::Object>> TargetObjs;
  std::vector<eng::Ref<eng::Object>> PlayerPosis;
  eng::Ref<eng::Object> Player_Obj, Player_Base;
  eng::RoutineId player_m = 0;

  void LoadTarget();
  void Hit(int t_id, int obj_id);

 protected:
  void on_enable() override;
  void on_disable() override;
  void StartStage() override;
  void ResetStage() override;

 private:
  eng::Routine PlayerHide();
  HandlerList<int, int>::Subscription hit_;
};

}  // namespace game
