#pragma once
// Builds "PanStage05": the table, the twenty cards at their places for the
// mode, the two marks of a pair found and the stage frame.

namespace eng {
class World;
}

namespace game {

void BuildPanStage05(eng::World& world);

}  // namespace game
