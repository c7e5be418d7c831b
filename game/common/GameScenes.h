#pragma once
// Installs the game into a world: its scenes by name and its console fields.

namespace eng {
class World;
}

namespace game {

void Install(eng::World& world);

}  // namespace game
