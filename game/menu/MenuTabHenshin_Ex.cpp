/*
 * Hands the board to LocalizeBackdrop as soon as the tab awakes.
 */
#include "game/menu/MenuTabHenshin_Ex.h"

#include "game/menu/MenuBackdrop.h"

namespace game {

void MenuTabHenshin_Ex::awake() {
  LocalizeBackdrop(ContentsParent);
}

}  // namespace game
