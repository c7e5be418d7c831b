/*
 * Creates the tagged controller before the layout runs, since BuildResultLayout stores the scene
 * objects in it and binds the buttons to it.
 */
#include "game/results/ResultScene.h"

#include "game/common/TaggedController.h"
#include "game/results/ResultLayout.h"
#include "game/results/ResultManager.h"

namespace game {

void BuildResultScene(eng::World& world) {
  BuildResultLayout(
      world, AddTaggedController<ResultManager>(world, ResultManager::kTag, ResultManager::kTag),
      "bg_clear", "bg_gameover");
}

}  // namespace game
