#pragma once
// Pasta stage 1: two conveyor lines carry a row of pictures each past a fixed
// aim. Firing hits the two pictures in the aimed slot, one on each line, and
// each scores by its kind: 3, 3, 5, 5 or 10, and -10 for anything else. A
// pass takes SPEED (4 s), then the lines rest INTERVAL (3 s) back at their
// start with new pictures. No lives: the whole minute.
#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scheduler.h"
#include "game/noodle/common/ExGameManager.h"
#include "game/noodle/common/HandlerList.h"
#include "game/noodle/pasta/stage01/ExP01_Aim.h"
#include "game/noodle/pasta/stage01/ExP01_Target.h"

namespace game {

class ExGameManager_P01 : public ExGameManager {
 public:
  static constexpr int kSlots = 4;
  static constexpr int kBadPoints = -10;
  static constexpr int kBadSound = 12;
  static constexpr double kFireDelay = 0.1;
  static constexpr double kFireShow = 0.6;

  // What one picture of kind `tid` is worth.
  static int Points(int tid);

  ExGameManager_P01();

  // The pictures dealt to the slots; a kind is an index in here.
  std::vector<Sprite> target_sp;
  std::array<eng::Ref<ExP01_Target>, kSlots> target_obj01, target_obj02;
  eng::Ref<eng::Object> Line01, Line02;
  eng::Ref<eng::Object> Line01_Start, Line01_End, Line02_Start, Line02_End;
  std::vector<int> targetList01, targetList02;
  // The player at rest and firing.
  eng::Ref<eng::Object> Pan1, Pan2;
  eng::RoutineId pan_ac = 0;

  void Shot(int id);
  // Points(tid), with the bad kinds' sound.
  int GetScore(int tid);
  void Reset();

 protected:
  void on_enable() override;
  void on_disable() override;
  void StartStage() override;
  void ResetStage() override;

 private:
  eng::Routine TargetStart();
  eng::Routine PanAction();
  void Deal(std::array<eng::Ref<ExP01_Target>, kSlots>& slots, std::vector<int>& list);
  void Rewind();

  HandlerList<int>::Subscription shot_;
};

}  // namespace game
