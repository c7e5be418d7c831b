/*
 * Adds the back and menu buttons to a side select; the manager passed in must expose
 * PushBackSelectButton and PushMenuSelectButton, as both managers here do.
 */
#include "game/shell/modeselect/SideSelectFoot.h"

#include "game/shell/title/ScreenParts.h"

namespace game {

void AddSideSelectFoot(eng::Object& screen, eng::Behaviour& manager) {
  ButtonImage(screen, "BackButton", {40, 1610, 420, 150},
              LoadLocalizedSprite(kModeSelectFolder, "btn_back"), manager, "PushBackSelectButton");
  ButtonImage(screen, "MenuButton", {620, 1610, 420, 150},
              LoadLocalizedSprite(kModeSelectFolder, "btn_menu"), manager, "PushMenuSelectButton");
}

}  // namespace game
