#pragma once
// One marcher of last-boss stage 3. It waits at the top of its lane, sets
// off when launched, and takes six seconds to the end line: shot on the way,
// it bursts and goes half a second later; not shot, it costs the player a
// life. Either way it is back, with a new picture, seven seconds after it
// went.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/noodle/common/HandlerList.h"

namespace game {

class ExB03_Obj : public eng::Behaviour {
 public:
  // Seconds of a run.
  static constexpr float SPEED = 6;
  static constexpr double kBurstTime = 0.5;
  static constexpr double kReloadDelay = 7;

  // (line_id, p_id) of every launch; Damage of every run that reached the end.
  static inline HandlerList<int, int> Hit;
  static inline HandlerList<> Damage;

  ExB03_Obj();

  int line_id = 0;
  int p_id = 0;
  int obj_id = 0;
  std::vector<eng::Ref<eng::Object>> objs;
  eng::Vec2 start, end;
  bool isTapOk = false;
  bool isSaving = false;
  bool isDamage = false;
  bool isWaiting = false;
  int st = 0;
  eng::Ref<eng::Object> beam, damage;
  eng::RoutineId ac_mv = 0, ac_rb = 0;

  void Reset(int l, int id);
  // Launch.
  void Tap();
  void Move();
  void DamageAction();
  void Hide();
  void StopObj();

  void SetEnd(eng::Vec2 v) { end = v; }
  void SetSt(int v) { st = v; }
  int GetSt() const { return st; }
  void SetSave(bool on) { isSaving = on; }
  bool isShotOK() const { return isTapOk; }
  bool isSave() const { return isSaving; }
  bool IsDamage() const { return isDamage; }

 protected:
  void awake() override;

 private:
  eng::Routine ObjMove();
  eng::Routine Reborn();
  void ShowEffects(bool on);
};

}  // namespace game
