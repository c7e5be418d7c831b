#pragma once
// Builds "BossExStage03": the three lanes from the boss's gate, the four
// marchers waiting at the top of each, Gohan at the bottom with the attack
// button, and the noodle stage frame with three lives.

namespace eng {
class World;
}

namespace game {

void BuildBossExStage03(eng::World& world);

}  // namespace game
