#pragma once
// The layout both result screens share: the clear window, the game-over
// window and the buttons, laid over the screen's own two backgrounds
// (pictures under Images/Result/).
#include <string>

#include "engine/core/world.h"
#include "game/results/ResultBase.h"

namespace game {

void BuildResultLayout(eng::World& world, ResultBase& m, const std::string& back_clear,
                       const std::string& back_gameover);

}  // namespace game
