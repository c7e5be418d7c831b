#pragma once
// The collection menu of challenge and noodle mode ("MenuScene_Ex"): the same
// frame as the main menu, with the mode's own items list, its own first side
// and its own ways back. It has no hint layer: a hint video's outcome only
// frees the menu again.
#include "game/menu/MenuManager.h"

namespace game {

class MenuManager_Ex : public MenuManager {
 public:
  const char* BackScene(int backType) const override;

 protected:
  bool StartSide() const override;
  int ItemList() const override;
};

}  // namespace game
