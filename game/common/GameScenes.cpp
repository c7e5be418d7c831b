#include "game/common/GameScenes.h"

#include "engine/core/world.h"

namespace game {

void RegisterScenes(eng::World& world) { (void)world; }

}  // namespace game
