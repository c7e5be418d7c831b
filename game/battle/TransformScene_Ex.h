#pragma once

namespace eng {
class World;
}

namespace game {

// Fills a fresh "TransformScene_Ex": the battle's screen with the rival of
// the kind of battle behind it and the gauge marked at the rival's line.
void BuildTransformScene_Ex(eng::World& world);

}  // namespace game
