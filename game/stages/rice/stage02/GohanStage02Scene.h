#pragma once
// Builds the scene "GohanStage02": the table, the rice puncher on the right
// with its two punches, the hit burst, the three falling pieces' templates and
// the stage frame.

namespace eng {
class World;
}

namespace game {

void BuildGohanStage02(eng::World& world);

}  // namespace game
