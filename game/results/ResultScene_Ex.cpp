#include "game/results/ResultScene_Ex.h"

#include "game/results/ResultLayout.h"
#include "game/results/ResultManager_Ex.h"

namespace game {

void BuildResultScene_Ex(eng::World& world) {
  BuildResultLayout(world, AddResultController<ResultManager_Ex>(world), "bg_clear_ex",
                    "bg_gameover_ex");
}

}  // namespace game
