#pragma once
// Pasta stage 3: fruit hangs on a tree and a pan swings below it, centre,
// right, centre, left, a second a leg. A tapped fruit falls for SPEED (1 s);
// caught in the pan it scores, "apple" +10, "green" +5, "mushi" -5; missed,
// it is gone at the end of its fall. Every fruit grows back 5 s after it was
// gone. No lives: the whole minute.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/noodle/common/ExGameManager.h"
#include "game/noodle/common/HandlerList.h"
#include "game/noodle/pasta/stage03/ExP03_Catch.h"
#include "game/noodle/pasta/stage03/ExP03_Obj.h"

namespace game {

class ExGameManager_P03 : public ExGameManager {
 public:
  static constexpr int kGoodSound = 11;
  static constexpr int kBadSound = 12;

  ExGameManager_P03();

  // The fruit places; the index is the place number.
  std::vector<eng::Ref<ExP03_Obj>> AppleObjs;
  // Its local y is where a fall ends.
  eng::Ref<eng::Object> Apple_End;
  // The pan, its centre and its two turning points (local x).
  eng::Ref<eng::Object> Pan, Pan_Start, Pan_Left, Pan_Right;
  // Over the tree until play starts.
  eng::Ref<eng::Object> BGCover;

  void LoadApple();
  void Hit(int pid, int obj_id);
  void GetObj(int v);
  void Reset();

 protected:
  void on_enable() override;
  void on_disable() override;
  void OnSceneStart() override;
  void StartStage() override;
  void ResetStage() override;

 private:
  eng::Routine AppleMove(int v);
  eng::Routine Target_Left();
  eng::Routine Target_Right();
  // One leg of the swing, over SPEED.
  void SwingTo(const eng::Ref<eng::Object>& to);

  HandlerList<int, int>::Subscription hit_;
  HandlerList<int>::Subscription get_obj_;
};

}  // namespace game
