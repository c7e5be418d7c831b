#pragma once
// Pasta stage 2: a marker sweeps along a bar, there and back, a second each
// way; somewhere on the bar sits the target zone, a small centre inside a
// wider edge. A strike stops the marker: +50 on the centre, +25 on the edge,
// -10 outside. The player shows the strike for 0.7 s, then the zone jumps to
// a new place and the sweep starts again from its start. A strike is taken
// once: taps during those 0.7 s count for nothing. No lives: the whole minute.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scheduler.h"
#include "game/noodle/common/ExGameManager.h"
#include "game/noodle/common/HandlerList.h"
#include "game/noodle/pasta/stage02/ExP02_Aim.h"

namespace game {

class ExGameManager_P02 : public ExGameManager {
 public:
  static constexpr int kCentrePoints = 50;
  static constexpr int kEdgePoints = 25;
  static constexpr int kMissPoints = -10;
  static constexpr int kCentreSound = 32;
  static constexpr int kEdgeSound = 11;
  static constexpr int kMissSound = 12;
  static constexpr double kStrikeDelay = 0.1;
  static constexpr double kStrikeShow = 0.6;

  // What a strike on `target` is worth.
  static int Points(int target);

  ExGameManager_P02();

  // The marker, carrying the aim, and the two ends of its sweep.
  eng::Ref<eng::Object> move, move_start, move_end;
  // The zone, holding "ok" and "goo", and the places it can take.
  eng::Ref<eng::Object> basePotision;
  std::vector<eng::Ref<eng::Object>> hitPosition;
  // The player at rest and after a centre, an edge and a missed strike.
  eng::Ref<eng::Object> Pan1, Pan3, Pan2, Pan4;
  bool isShotOK = false;
  eng::RoutineId pan_ac = 0, pan_ac2 = 0, pan_ac3 = 0, pan_ac4 = 0;

  void Shot(int id);
  // Points(id), with its sound.
  int GetScore(int id);
  void ResetKawara();
  void Reset();

 protected:
  void on_enable() override;
  void on_disable() override;
  void StartStage() override;
  void ResetStage() override;

 private:
  eng::Routine TargetStart();
  eng::Routine PanActionOK() { return PanAction(Pan3); }
  eng::Routine PanActionGoo() { return PanAction(Pan2); }
  eng::Routine PanActionNG() { return PanAction(Pan4); }
  eng::Routine PanAction(eng::Ref<eng::Object> strike);
  void StopStrikes();
  void PlaceZone();

  HandlerList<int>::Subscription shot_;
};

}  // namespace game
