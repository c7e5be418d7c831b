#pragma once

namespace eng {
class World;
}

namespace game {

// Fills a fresh "EndingScene": the page picture on the fader, the words and
// pictures of each page, the result panels, the next view and the hint.
void BuildEndingScene(eng::World& world);

}  // namespace game
