#pragma once

namespace eng {
class World;
}

namespace game {

// Fills a fresh "TransformScene": the rule card over the lit stage, then the
// character, its five item frames, the gauge and OK.
void BuildTransformScene(eng::World& world);

}  // namespace game
