/*
 * Recognises fruit by the name of the object that enters, then hides it through the ExP03_Obj on
 * its parent and raises its value.
 */
#include "game/noodle/pasta/stage03/ExP03_Catch.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "game/noodle/pasta/stage03/ExP03_Obj.h"

namespace game {

HandlerList<int> ExP03_Catch::GetObj;

bool ExP03_Catch::isTarget(const std::string& name) {
  // Works because no fruit is worth 0, the value for unknown names.
  return SetTarget(name) != 0;
}

int ExP03_Catch::SetTarget(const std::string& name) {
  if (name == "apple") return 10;
  if (name == "green") return 5;
  if (name == "mushi") return -5;
  return 0;
}

void ExP03_Catch::on_trigger_enter(eng::Collider2D& other) {
  const std::string& name = other.object().name();
  if (!isTarget(name)) return;
  target = SetTarget(name);
  if (eng::Object* place = other.object().parent())
    if (ExP03_Obj* fruit = place->get<ExP03_Obj>()) fruit->Hide();
  GetObj.Raise(target);
}

}  // namespace game
