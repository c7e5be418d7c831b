#pragma once
// A screen whose controller the ad service finds by tag (the result screens,
// the collection menus, the ending): the controller on an object of its own
// name, carrying that tag.
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/common/LongLivedObjects.h"

namespace game {

template <class Manager>
Manager& AddTaggedController(eng::World& world, const char* name, const char* tag) {
  EnsureLongLivedObjects(world);
  eng::Object& controller = world.create(name);
  controller.set_tag(tag);
  Manager& m = controller.add<Manager>();
  world.set_controller(m);
  return m;
}

}  // namespace game
