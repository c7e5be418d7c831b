#pragma once
// One fruit place on the tree. Ripe, it shows one kind ("apple", "green" or
// "mushi", its child pictures) and can be tapped once, which tells the manager
// through the class-wide Hit to let it fall. Hidden (caught, or at the end of
// a fall that missed the pan), it grows back REBORN seconds later in its
// place, perhaps as another kind.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/noodle/common/HandlerList.h"

namespace game {

class ExP03_Obj : public eng::Behaviour {
 public:
  static constexpr double kRebornDelay = 5;

  // (p_id, obj_id): the place and the kind that fell.
  static HandlerList<int, int> Hit;

  ExP03_Obj();

  int p_id = 0;
  int obj_id = 0;
  std::vector<eng::Ref<eng::Object>> objs;
  // Where it hangs; taken when it first starts.
  eng::Vec2 start_position;
  bool isTapOk = false;
  bool isWaiting = false;

  void Tap();
  // Ripe again in place `id` with a new kind.
  void Reset(int id);
  void Reborn() { Reset(p_id); }
  void Hide();

 protected:
  void start() override;

 private:
  bool placed_ = false;
};

}  // namespace game
