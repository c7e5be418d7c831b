/*
 * Turns an integer choice into a stage scene load: each handler is registered by name, checks the
 * id against its group's range and appends it as a suffix to the group's base scene name.
 */
#include "game/shell/test/TestManager.h"

#include "engine/core/world.h"
#include "game/common/Util.h"

namespace game {
namespace {
// Pads to two places: 3 gives "03", while 12 stays "12".
std::string TwoDigits(int id) {
  return (id < 10 ? "0" : "") + std::to_string(id);
}
}  // namespace

TestManager::TestManager() {
  expose_int("SelectGohan", [this](int id) { SelectGohan(id); });
  expose_int("SelectPan", [this](int id) { SelectPan(id); });
  expose_int("SelectLastBoss", [this](int id) { SelectLastBoss(id); });
}

void TestManager::SelectGohan(int id) {
  // An id outside 1 to 3 is ignored, so no scene name is built from it.
  if (id >= 1 && id <= 3) world().load_scene(Util::SCENE_EX_GOHAN_BASE + TwoDigits(id));
}

void TestManager::SelectPan(int id) {
  if (id >= 1 && id <= 3) world().load_scene(Util::SCENE_EX_PAN_BASE + TwoDigits(id));
}

void TestManager::SelectLastBoss(int id) {
  if (id >= 1 && id <= 4) world().load_scene(Util::SCENE_EX_LAST_BOSS_BASE + TwoDigits(id));
}

}  // namespace game
