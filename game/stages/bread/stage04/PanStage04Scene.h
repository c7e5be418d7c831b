#pragma once

namespace eng {
class World;
}

namespace game {

// Fills a fresh "PanStage04": the kitchen wall with the toaster on its shelf,
// the glass of milk on the table below with its marked line, the judgement
// marks, and the frame with five lives.
void BuildPanStage04(eng::World& world);

}  // namespace game
