#pragma once
// Builds "PanStage03": the kitchen the eggs fly up in, the bread, the egg and
// apple templates, the counter with the move and catch buttons, and the
// stage frame with three lives.

namespace eng {
class World;
}

namespace game {

void BuildPanStage03(eng::World& world);

}  // namespace game
