#pragma once
namespace eng {
class World;
}

namespace game {

// The first frame a player sees: the breakfast table with the logo and the
// two sides, while the splash decides where to go.
void BuildSplashScene(eng::World& world);

}  // namespace game
