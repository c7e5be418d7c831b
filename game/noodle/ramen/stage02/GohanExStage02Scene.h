#pragma once

namespace eng {
class World;
}

namespace game {

// Ramen stage 2, the slot machine: three reels behind the machine's
// windows, their stop buttons, the lever and the frame.
void BuildGohanExStage02(eng::World& world);

}  // namespace game
