#pragma once
// Builds "PanStage01": the sky the bacon flies in, the bacon, the eight item
// templates, the up button and the stage frame.

namespace eng {
class World;
}

namespace game {

void BuildPanStage01(eng::World& world);

}  // namespace game
