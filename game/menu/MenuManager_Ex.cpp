#include "game/menu/MenuManager_Ex.h"

#include "engine/core/object.h"
#include "game/common/MainController.h"
#include "game/common/Util.h"
#include "game/menu/SpawnTab.h"

namespace game {

using M = MainController;

MenuManager_Ex::MenuManager_Ex() {
  expose("SelectZukan", [this] { SelectSecond(); });
  // The arrows of the tab on show (the items lists or the book's pages).
  for (const char* op : {"SelectLeft", "SelectRight"}) {
    expose(op, [this, op] {
      if (current_tab == kTabSecond)
        PressTab(TabZukanObj.get(), op);
      else if (current_tab == kTabItems)
        PressTab(TabItemObj.get(), op);
    });
  }
}

const char* MenuManager_Ex::BackScene(int backType) const {
  if (!M::ismenmode) return MenuManager::BackScene(backType);
  // Noodle mode has no side select of its own to go back to.
  return backType == 1 ? Util::SCENE_RESULT_EX : Util::SCENE_EX_STAGE_SELECT;
}

bool MenuManager_Ex::StartSide() const {
  return M::ismenmode ? (M::isboss || M::isramen) : M::ismodegohan;
}

eng::Object* MenuManager_Ex::SecondTab() const {
  const MenuTabZukan_Ex* tab = TabZukanObj.get();
  return tab ? &tab->object() : nullptr;
}

void MenuManager_Ex::SetSecond() {
  MakeTabOnce(isInitChosyoku, TabZukanTemplate, TabParent_Zukan, TabZukanObj,
              [](MenuTabZukan_Ex&) {});
  // The book is the same for both sides: only its first fill counts.
  if (MenuTabZukan_Ex* tab = TabZukanObj.get()) tab->SetZukans();
}

}  // namespace game
