#pragma once

namespace eng {
class World;
}

namespace game {

// Fills a fresh "SelectStageScene": the rice and bread sides' five stages each.
void BuildSelectStageScene(eng::World& world);

}  // namespace game
