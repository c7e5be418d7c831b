#pragma once

namespace eng {
class World;
}

namespace game {

// Pasta stage 3, the fruit tree: the fruit places with their three kinds,
// the swinging pan, the cover shown before play and the frame.
void BuildPanExStage03(eng::World& world);

}  // namespace game
