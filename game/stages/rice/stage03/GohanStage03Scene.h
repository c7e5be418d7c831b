#pragma once

namespace eng {
class World;
}

namespace game {

// Fills a fresh "GohanStage03": the breakfast table under an open sky, the
// rice tub the pile stands on, the climbing zone, the piece templates, the
// turn button and the frame.
void BuildGohanStage03(eng::World& world);

}  // namespace game
