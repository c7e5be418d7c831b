#pragma once

namespace eng {
class World;
}

namespace game {

// Pasta stage 1, the conveyor: two lines of pictures sliding past the aim,
// the player, the fire button and the frame.
void BuildPanExStage01(eng::World& world);

}  // namespace game
