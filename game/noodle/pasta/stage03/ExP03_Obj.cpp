#include "game/noodle/pasta/stage03/ExP03_Obj.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/common/SetActive.h"

namespace game {

HandlerList<int, int> ExP03_Obj::Hit;

ExP03_Obj::ExP03_Obj() {
  expose("Tap", [this] { Tap(); });
  expose("Reborn", [this] { Reborn(); });
  expose("Hide", [this] { Hide(); });
}

void ExP03_Obj::start() {
  if (placed_) return;
  start_position = object().local_position();
  placed_ = true;
}

void ExP03_Obj::Reset(int id) {
  start();
  // A regrowth still pending from before a retry would change the kind of a
  // fruit that is already ripe again.
  cancel_invoke("Reborn");
  p_id = id;
  object().set_local_position(start_position);
  if (!objs.empty()) obj_id = world().random().range(0, static_cast<int>(objs.size()) - 1);
  for (const auto& o : objs) SetActive(o, false);
  if (obj_id < static_cast<int>(objs.size())) SetActive(objs[obj_id], true);
  isTapOk = true;
  isWaiting = false;
}

void ExP03_Obj::Tap() {
  if (!isTapOk) return;
  isTapOk = false;
  Hit.Raise(p_id, obj_id);
}

void ExP03_Obj::Hide() {
  for (const auto& o : objs) SetActive(o, false);
  if (isWaiting) return;
  isWaiting = true;
  invoke("Reborn", kRebornDelay);
}

}  // namespace game
