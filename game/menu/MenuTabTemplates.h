#pragma once
// The templates the collection tabs are made from, each the layout of one tab
// over the menu's tray (912 x 1300 pixels), and the same in either menu
// unless said otherwise.
#include "engine/core/prefab.h"

namespace game {

// The items grid (MenuTabItems).
eng::Prefab ItemsTabTemplate();
// The challenge and noodle menu's items grid on its board, with the arrows
// between the noodle tools and the last boss's weapons (MenuTabItems_Ex).
eng::Prefab ItemsTabTemplate_Ex();
// The four breakfast frames (MenuTabChosyoku).
eng::Prefab ChosyokuTabTemplate();
// The looks album (MenuTabHenshin); in the challenge and noodle menu on its
// board, in the device language (MenuTabHenshin_Ex).
eng::Prefab HenshinTabTemplate(bool ex);
// The picture book and its three pages (MenuTabZukan_Ex).
eng::Prefab ZukanTabTemplate();

}  // namespace game
