#pragma once

namespace eng {
class World;
}

namespace game {

// Fills a fresh "ModeSelectScene": challenge mode's two sides.
void BuildModeSelectScene(eng::World& world);

}  // namespace game
