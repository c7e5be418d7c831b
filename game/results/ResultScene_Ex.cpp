/*
 * Builds the noodle result screen from the shared layout; only the controller and the two
 * background names differ from the main one.
 */
#include "game/results/ResultScene_Ex.h"

#include "game/common/TaggedController.h"
#include "game/results/ResultLayout.h"
#include "game/results/ResultManager_Ex.h"

namespace game {

void BuildResultScene_Ex(eng::World& world) {
  BuildResultLayout(
      world,
      AddTaggedController<ResultManager_Ex>(world, ResultManager_Ex::kTag, ResultManager_Ex::kTag),
      "bg_clear_ex", "bg_gameover_ex");
}

}  // namespace game
