#include "game/battle/ButtleLoseView.h"

#include "game/common/LocalizeUtil.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

void ButtleLoseView::Show() {
  if (CurrentLang() == Lang::J) return;
  if (eng::UiImage* hint = HintBtn.get()) hint->picture = LoadLocalizedSprite("Menu", "col_hint");
  if (eng::UiImage* retry = Retry.get()) retry->picture = LoadLocalizedSprite("Result", "retry");
}

}  // namespace game
