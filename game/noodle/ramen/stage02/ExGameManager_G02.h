#pragma once
// Ramen stage 2: a slot machine of three reels. The lever spins them, one
// after another; each stop button stops its reel. Three equal pictures under
// the aims score by the picture: +1, +3 or -3; anything else nothing. No
// lives: the whole minute.
#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scheduler.h"
#include "game/noodle/common/ExGameManager.h"
#include "game/noodle/common/HandlerList.h"
#include "game/noodle/ramen/stage02/ExG02_Aim.h"
#include "game/noodle/ramen/stage02/ExG02_Picture.h"

namespace game {

class ExGameManager_G02 : public ExGameManager {
 public:
  static constexpr int kReels = 3;
  static constexpr int kDealt = 5;
  static constexpr int kSlotsPerStrip = 10;
  // The one picture that costs points; a spin shows it once at most.
  static constexpr int kPenaltyKind = 2;
  static constexpr double kReelGap = 0.1;
  static constexpr int kMatchSound = 32;

  // What one reel is made of.
  struct Reel {
    eng::Ref<eng::Object> strip1, strip2;
    eng::Ref<eng::Object> start, end;
    std::vector<eng::Ref<ExG02_Picture>> slots1, slots2;
    eng::Ref<ExG02_Aim> aim;
  };

  // Points for three of a kind.
  static int GetScore(int tid);

  ExGameManager_G02();

  std::array<Reel, kReels> reels;
  std::vector<Sprite> pic_sp;
  std::vector<int> targetList01;
  bool isStopping = false;
  bool isStop01 = false, isStop02 = false, isStop03 = false;
  int t_01 = -1, t_02 = -1, t_03 = -1;
  eng::RoutineId leal01 = 0, leal02 = 0, leal03 = 0;

  void SelectGameStart();
  void Stop01() { StopReel(1); }
  void Stop02() { StopReel(2); }
  void Stop03() { StopReel(3); }
  void LoadReal();
  void Start01() { StartReel(1); }
  void Start02() { StartReel(2); }
  void Start03() { StartReel(3); }
  void Shot(int a_id, int target);
  bool CheckFinish() const { return isStop01 && isStop02 && isStop03; }
  void Reset();

  // The lever's spin from its pull to the third stop.
  bool Spinning() const { return spinning_; }

 protected:
  void on_enable() override;
  void on_disable() override;
  void OnSceneStart() override;
  void StartStage() override;
  void ResetStage() override;

 private:
  bool& Stopped(int reel);
  int& StoppedKind(int reel);
  eng::RoutineId& ReelRoutine(int reel);
  void StartReel(int reel);
  void HaltReel(int reel);
  void StopReel(int reel);
  void Rewind(Reel& r);
  eng::Routine StartLeal();
  eng::Routine TargetStart(int reel);

  bool spinning_ = false;
  HandlerList<int, int>::Subscription shot_;
};

}  // namespace game
