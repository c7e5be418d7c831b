#pragma once

namespace eng {
class World;
}

namespace game {

// Fills a fresh "TitleScene": the table, the logo, the mode buttons and the pop-up.
void BuildTitleScene(eng::World& world);

}  // namespace game
