#pragma once
// Noodle mode's side select: ramen, pasta or the last boss. A side still
// locked shows as a black shape with no button under it.
#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "game/common/SoundManager.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class ModeSelectManager_Ex : public eng::Behaviour {
 public:
  ModeSelectManager_Ex();

  eng::Ref<eng::UiImage> RamenBtn, PastaBtn, BossBtn;
  eng::Ref<eng::UiImage> RamenObj, PastaObj, BossObj;
  // English, Korean, Simplified and Traditional Chinese; Japanese keeps the scene's.
  std::array<Sprite, 4> RamenSPs{}, PastaSPs{}, BossSPs{};
  eng::Ref<game::SoundManager> SoundManager;

  void SelectMode_Ramen();
  void SelectMode_Pasta();
  void SelectMode_Boss();
  void PushBackSelectButton();
  void PushMenuSelectButton();

 protected:
  void start() override;

 private:
  void PlaySE(int type);
  void SelectSide(bool ramen, bool pasta, bool boss);
};

}  // namespace game
