#pragma once
// Builds "BossExStage01": the storeroom with its six pots, Gohan at rest
// below them, and the noodle stage frame without lives.

namespace eng {
class World;
}

namespace game {

void BuildBossExStage01(eng::World& world);

}  // namespace game
