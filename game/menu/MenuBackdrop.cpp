/*
 * Swaps a board's picture for the one in the device language; a missing board, an empty name or
 * Japanese leaves the board as it is.
 */
#include "game/menu/MenuBackdrop.h"

#include "game/common/LocalizeUtil.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

void LocalizeBackdrop(const eng::Ref<eng::UiImage>& board, const std::string& name) {
  eng::UiImage* image = board.get();
  if (!image || name.empty()) return;
  const Lang lang = CurrentLang();
  if (lang == Lang::J) return;
  image->picture = LoadSprite(std::string("Menu/") + LangPrefix(lang) + name);
}

void LocalizeBackdrop(const eng::Ref<eng::UiImage>& board) {
  const eng::UiImage* image = board.get();
  if (image && image->picture) LocalizeBackdrop(board, image->picture->name);
}

}  // namespace game
