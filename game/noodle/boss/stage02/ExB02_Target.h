#pragma once
// One throwable of last-boss stage 2's pool: hidden until the boss throws
// it, then a straight fall of four seconds from where the boss stood. Caught
// or landed, it is reloaded a second later with a new random kind. Its kind
// pictures are children named for what they are, "egg" (kind 0, it scores)
// or "tougarashi" (it costs a life), and they are what the player touches.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/noodle/common/HandlerList.h"

namespace game {

class ExB02_Target : public eng::Behaviour {
 public:
  static constexpr const char* kEgg = "egg";
  static constexpr const char* kTougarashi = "tougarashi";
  // Seconds of the fall.
  static constexpr float SPEED2 = 4;
  static constexpr double kReloadDelay = 1;

  // (p_id, obj_id) of every catch.
  static inline HandlerList<int, int> Hit;

  ExB02_Target();

  int p_id = 0;
  int obj_id = 0;
  std::vector<eng::Ref<eng::Object>> objs;
  bool isTapOk = false;
  bool isWaiting = false;
  eng::Vec2 end;
  eng::RoutineId move_ac = 0;

  void Reset(int id);
  void Reborn() { Reset(p_id); }
  void SetEnd(eng::Vec2 v) { end = v; }
  bool isShotOK() const { return isTapOk; }
  void Tap(eng::Vec2 posi);
  void Hide();
  // Caught by the player.
  void HitObj();

 private:
  eng::Routine TargetMove();
  void StopFall();
};

}  // namespace game
