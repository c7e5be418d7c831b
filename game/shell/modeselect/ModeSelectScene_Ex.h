#pragma once

namespace eng {
class World;
}

namespace game {

// Fills a fresh "ModeSelectScene_Ex": noodle mode's three sides.
void BuildModeSelectScene_Ex(eng::World& world);

}  // namespace game
