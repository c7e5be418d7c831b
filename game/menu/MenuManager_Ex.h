#pragma once
// The collection menu of challenge and noodle mode ("MenuScene_Ex"): the same
// frame as the main menu with the mode's own items lists, the picture book
// as its second tab, the looks album on a board in the device language, its
// own first side and its own ways back. It has no hint layer: a hint video's
// outcome only frees the menu again.
#include "game/menu/MenuManager.h"
#include "game/menu/MenuTabZukan_Ex.h"

namespace game {

class MenuManager_Ex : public MenuManager {
 public:
  eng::Ref<eng::Object> TabParent_Zukan;
  eng::Prefab TabZukanTemplate;
  eng::Ref<MenuTabZukan_Ex> TabZukanObj;

  MenuManager_Ex();

  const char* BackScene(int backType) const override;

 protected:
  bool StartSide() const override;
  eng::Object* SecondTab() const override;
  void SetSecond() override;
  bool SecondStale() const override { return false; }
  bool SecondBig(int, Sprite&, Sprite&) const override { return false; }
  bool RefreshHenshinOnClose() const override { return false; }
};

}  // namespace game
