#pragma once

namespace eng {
class World;
}

namespace game {

// Fills a fresh "GohanStage01": the table seen from above, the bowl, the
// templates of the rising tea and side dishes, the move buttons and the frame.
void BuildGohanStage01(eng::World& world);

}  // namespace game
