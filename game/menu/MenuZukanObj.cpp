/*
 * Reveals the entries of a page whose flags are set and marks the others as hidden. It never
 * darkens an entry again, so SetObj counts on a page that starts out hidden.
 */
#include "game/menu/MenuZukanObj.h"

#include <string>

#include "engine/core/object.h"
#include "game/common/LocalizeUtil.h"
#include "game/common/SetActive.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

void MenuZukanObj::SetObj(const std::array<bool, kEntries>& isOpen) {
  const Lang lang = CurrentLang();
  for (int i = 0; i < kEntries; ++i) {
    eng::UiText* name = names[i].get();
    if (!isOpen[i]) {
      // The entry picture keeps the page's hidden look.
      if (name) name->text = kHidden;
      continue;
    }
    if (eng::UiImage* picture = Objs[i].get()) picture->color = {1, 1, 1, 1};
    if (name) name->text = "";
    SetActive(nameImgs[i], true);
    eng::UiImage* nameImg = nameImgs[i].get();
    if (!nameImg) continue;
    if (lang != Lang::J && nameImg->picture)
      nameImg->picture =
          LoadSprite("Zukan/" + std::string(LangPrefix(lang)) + nameImg->picture->name);
    // Comes after any language swap, so the size is that of the picture finally shown.
    nameImg->set_native_size();
  }
}

}  // namespace game
