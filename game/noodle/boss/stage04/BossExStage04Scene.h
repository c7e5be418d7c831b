#pragma once
// Builds "BossExStage04": the hall with its column of six stones, the
// minion on top, Pan on its start mat, the cover over it all until play
// starts, and the noodle stage frame with three lives.

namespace eng {
class World;
}

namespace game {

void BuildBossExStage04(eng::World& world);

}  // namespace game
