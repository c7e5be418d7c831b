/*
 * The first copy to start survives scene changes, and a shared flag makes later ones return.
 */
#include "game/common/CopyObj.h"

#include "engine/core/object.h"

namespace game {

bool CopyObj::isInit = false;

void CopyObj::start() {
  if (isInit) return;
  object().dont_destroy_on_load();
  isInit = true;
}

}  // namespace game
