#include "game/results/ResultScene_Ex.h"

#include "engine/core/world.h"
#include "game/common/LongLivedObjects.h"
#include "game/results/ResultLayout.h"
#include "game/results/ResultManager_Ex.h"

namespace game {

void BuildResultScene_Ex(eng::World& world) {
  EnsureLongLivedObjects(world);
  eng::Object& controller = world.create("ResultManager_Ex");
  controller.set_tag(ResultManager_Ex::kTag);
  ResultManager_Ex& m = controller.add<ResultManager_Ex>();
  world.set_controller(m);
  BuildResultLayout(world, m, "bg_clear_ex", "bg_gameover_ex");
}

}  // namespace game
