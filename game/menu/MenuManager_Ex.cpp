#include "game/menu/MenuManager_Ex.h"

#include "game/common/MainController.h"
#include "game/common/Util.h"

namespace game {

using M = MainController;

const char* MenuManager_Ex::BackScene(int backType) const {
  if (!M::ismenmode) return MenuManager::BackScene(backType);
  // Noodle mode has no side select of its own to go back to.
  return backType == 1 ? Util::SCENE_RESULT_EX : Util::SCENE_EX_STAGE_SELECT;
}

bool MenuManager_Ex::StartSide() const {
  return M::ismenmode ? (M::isboss || M::isramen) : M::ismodegohan;
}

int MenuManager_Ex::ItemList() const {
  if (M::isomakemode) return MenuTabItems::kChallengeList;
  return M::isboss ? MenuTabItems::kLastBossList : MenuTabItems::kNoodleList;
}

}  // namespace game
