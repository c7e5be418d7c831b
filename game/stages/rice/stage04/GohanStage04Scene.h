#pragma once

namespace eng {
class World;
}

namespace game {

// Fills a fresh "GohanStage04": the sky over the table's edge, the cod roe
// on it, the templates of the eggs, obstacles and rice bowls that slide in,
// and the frame.
void BuildGohanStage04(eng::World& world);

}  // namespace game
