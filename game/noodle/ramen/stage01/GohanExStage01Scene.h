#pragma once

namespace eng {
class World;
}

namespace game {

// Ramen stage 1, the ladder lottery: the board, the bowls, the goals and the frame.
void BuildGohanExStage01(eng::World& world);

}  // namespace game
