#include "game/results/ResultScene.h"

#include "engine/core/world.h"
#include "game/common/LongLivedObjects.h"
#include "game/results/ResultLayout.h"
#include "game/results/ResultManager.h"

namespace game {

void BuildResultScene(eng::World& world) {
  EnsureLongLivedObjects(world);
  eng::Object& controller = world.create("ResultManager");
  controller.set_tag(ResultManager::kTag);
  ResultManager& m = controller.add<ResultManager>();
  world.set_controller(m);
  BuildResultLayout(world, m, "bg_clear", "bg_gameover");
}

}  // namespace game
