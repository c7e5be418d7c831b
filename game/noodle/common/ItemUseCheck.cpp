/*
 * Passes each trigger contact of an item to the ActionManager, giving the item's name, tag and
 * object before those of what it met.
 */
#include "game/noodle/common/ItemUseCheck.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"

namespace game {

void ItemUseCheck::start() {
  // A manager already set is kept; the tag lookup only fills an empty reference.
  if (actionManager) return;
  if (eng::Object* manager = world().find_with_tag("Manager"))
    actionManager = eng::Ref<ActionManager>(manager->get<ActionManager>());
}

void ItemUseCheck::on_trigger_enter(eng::Collider2D& other) {
  ActionManager* manager = actionManager.get();
  if (!manager) {
    eng::log::debug("ActionManager is null");
    return;
  }
  eng::Object& self = object();
  eng::Object& target = other.object();
  manager->DropItemAction(self.name(), target.name(), self.tag(), target.tag(), self, target);
}

}  // namespace game
