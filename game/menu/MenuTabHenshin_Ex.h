#pragma once
// The looks album of the challenge and noodle menu: the same album on a board
// whose words follow the device language.
#include "game/menu/MenuTabHenshin.h"

namespace game {

class MenuTabHenshin_Ex : public MenuTabHenshin {
 public:
  eng::Ref<eng::UiImage> ContentsParent;

 protected:
  void awake() override;
};

}  // namespace game
