#pragma once

namespace eng {
class World;
}

namespace game {

// Ramen stage 3, food onto trays: three conveyor belts, the two trays, the
// carried bowl and the frame.
void BuildGohanExStage03(eng::World& world);

}  // namespace game
