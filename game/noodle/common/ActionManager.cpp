/*
 * Swaps everything in a handler list for one new handler and returns the id needed to remove it.
 */
#include "game/noodle/common/ActionManager.h"

namespace game {

uint64_t ActionManager::SetCallback(Callback::Handler h) {
  callback.Clear();
  return callback.Append(std::move(h));
}

uint64_t ActionManager::SetItemAction(ItemDropAction::Handler h) {
  itemDropAction.Clear();
  return itemDropAction.Append(std::move(h));
}

}  // namespace game
