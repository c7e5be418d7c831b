#pragma once

namespace eng {
class World;
}

namespace game {

// Fills a fresh "GohanStage05": the table with the slingshot at its foot, the
// vegetable and its aiming arrow, the pickling bed with its four faces, the
// judgement mark, the grip around the vegetable and the frame.
void BuildGohanStage05(eng::World& world);

}  // namespace game
