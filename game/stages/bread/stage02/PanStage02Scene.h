#pragma once
// Builds "PanStage02": the bowl of corn soup on the table, its thirty corn
// kernels, the spoon, the finger marker, the French bread beside the bowl and
// in it, the touch area over the soup, the scoop button and the stage frame.

namespace eng {
class World;
}

namespace game {

void BuildPanStage02(eng::World& world);

}  // namespace game
