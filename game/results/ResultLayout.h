#pragma once
// The layout both result screens share: the clear window, the game-over
// window and the buttons, laid over the screen's own two backgrounds
// (pictures under Images/Result/).
#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/common/LongLivedObjects.h"
#include "game/results/ResultBase.h"

namespace game {

// The screen's controller on an object named and tagged after it, the tag
// by which the ad service finds the screen.
template <class Manager>
Manager& AddResultController(eng::World& world) {
  EnsureLongLivedObjects(world);
  eng::Object& controller = world.create(Manager::kTag);
  controller.set_tag(Manager::kTag);
  Manager& m = controller.add<Manager>();
  world.set_controller(m);
  return m;
}

void BuildResultLayout(eng::World& world, ResultBase& m, const std::string& back_clear,
                       const std::string& back_gameover);

}  // namespace game
