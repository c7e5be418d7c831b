#include "game/results/ResultScene.h"

#include "game/results/ResultLayout.h"
#include "game/results/ResultManager.h"

namespace game {

void BuildResultScene(eng::World& world) {
  BuildResultLayout(world, AddResultController<ResultManager>(world), "bg_clear", "bg_gameover");
}

}  // namespace game
