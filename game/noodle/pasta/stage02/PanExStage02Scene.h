#pragma once

namespace eng {
class World;
}

namespace game {

// Pasta stage 2, the chop: the bar with its sweeping marker and target zone,
// the player, the strike button and the frame.
void BuildPanExStage02(eng::World& world);

}  // namespace game
