#include "game/battle/ButtleHintView.h"

#include <string>

#include "engine/core/object.h"
#include "game/common/LocalizeUtil.h"

namespace game {

void ButtleHintView::SetValue(int id) {
  eng::UiImage* image = HintImg.get();
  if (!image) return;
  image->picture = nullptr;
  // The number comes from the ending's state; one it has no picture for
  // must not reach past the list.
  if (id < 1 || id > static_cast<int>(hintsp.size())) return;
  image->picture = hintsp[id - 1];
  if (image->picture && CurrentLang() != Lang::J)
    image->picture =
        LoadSprite(std::string("Buttle/") + LangPrefix(CurrentLang()) + image->picture->name);
}

void ButtleHintView::SetStatus(bool isshow) {
  object().set_active(isshow);
}

}  // namespace game
