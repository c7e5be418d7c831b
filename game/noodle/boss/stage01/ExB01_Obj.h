#pragma once
// One pot of last-boss stage 1. Out of it pops, again and again, a minion
// (kind 0) or an egg friend (kind 1): down for 1 to 4 s, up, half a second
// in sight, down, and a new kind. A tap counts once a pop, whether the
// object is up yet or not; the tapped object shows its hit picture until the
// next pop.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/noodle/common/HandlerList.h"

namespace game {

class ExB01_Obj : public eng::Behaviour {
 public:
  // Seconds for one rise or one sink.
  static constexpr float SPEED = 0.5f;
  static constexpr double kUpTime = 0.5;
  static constexpr int kShortestWait = 1;
  static constexpr int kLongestWait = 4;

  // (t_id, obj_id) of every tap that counts.
  static inline HandlerList<int, int> Hit;

  ExB01_Obj();

  int t_id = 0;
  int obj_id = 0;
  bool isTapOk = false;
  bool isWaiting = false;
  // Where the pictures stand raised and sunk.
  eng::Ref<eng::Object> Top, Bottom;
  eng::Ref<eng::Object> OBJ01, OBJ02, OBJ01_2, OBJ02_2;
  eng::RoutineId move01 = 0;

  void Reset(int t);
  void Tap();
  void Reborn() { Reset(t_id); }

  // The picture of the kind now showing.
  eng::Object* Current() const;

 private:
  eng::Routine Pop();
};

}  // namespace game
