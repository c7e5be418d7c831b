#pragma once

namespace eng {
class World;
}

namespace game {

// Fills a fresh "ResultScene": both windows over the table, the buttons under
// them, the share buttons in the top corners.
void BuildResultScene(eng::World& world);

}  // namespace game
