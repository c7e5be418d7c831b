#include "game/battle/ButtleLoseView.h"

#include "game/common/LocalizeUtil.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

void ButtleLoseView::Show() {
  // Only a Japanese device keeps the scene's pictures; a device in a language
  // of none of the five takes the pictures without a prefix.
  const LocalizeUtil* lang = LocalizeUtil::Instance();
  if (lang && lang->isJapanese()) return;
  if (eng::UiImage* hint = HintBtn.get()) hint->picture = LoadLocalizedSprite("Menu", "col_hint");
  if (eng::UiImage* retry = Retry.get()) retry->picture = LoadLocalizedSprite("Result", "retry");
}

}  // namespace game
