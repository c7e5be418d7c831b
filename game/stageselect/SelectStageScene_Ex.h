#pragma once

namespace eng {
class World;
}

namespace game {

// Fills a fresh "SelectStageScene_Ex": the three noodle sides' layers, each
// with its header, opponent and bubble, its stage buttons in Japanese and in
// pictures only, and their stamps; the foot with back and the collection.
void BuildSelectStageScene_Ex(eng::World& world);

}  // namespace game
