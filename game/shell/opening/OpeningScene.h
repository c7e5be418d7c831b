#pragma once

namespace eng {
class World;
}

namespace game {

// Fills a fresh "OpeningScene": the story picture, its captions and the tap target.
void BuildOpeningScene(eng::World& world);

}  // namespace game
