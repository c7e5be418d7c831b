#pragma once
// Every scene of the game, registered by name with its builder.

namespace eng {
class World;
}

namespace game {

void RegisterScenes(eng::World& world);

}  // namespace game
