#pragma once
// Builds "BossExStage02": the rooftop and the garden, the boss on the
// ridge, the pool of throwables, Pan with its drag handle between the two
// fences, and the noodle stage frame with three lives.

namespace eng {
class World;
}

namespace game {

void BuildBossExStage02(eng::World& world);

}  // namespace game
