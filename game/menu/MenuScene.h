#pragma once
// The two collection menus: "MenuScene" for rice and bread mode and
// "MenuScene_Ex" for challenge and noodle mode.
namespace eng {
class World;
}

namespace game {

void BuildMenuScene(eng::World& world);
void BuildMenuScene_Ex(eng::World& world);

}  // namespace game
