#pragma once
// Challenge mode's side select: rice or bread, each open once that side has
// won its battle in the main story.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "game/common/SoundManager.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class ModeSelectManager : public eng::Behaviour {
 public:
  ModeSelectManager();

  eng::Ref<eng::UiImage> Omake_Title;
  Sprite Title_E, Title_K, Title_S, Title_T;
  eng::Ref<eng::UiImage> GohanButton;
  Sprite Gohan_E, Gohan_K, Gohan_S, Gohan_T;
  eng::Ref<eng::UiImage> PanButton;
  Sprite Pan_E, Pan_K, Pan_S, Pan_T;
  eng::Ref<eng::UiImage> GohanImg, PanImg;
  eng::Ref<game::SoundManager> SoundManager;

  void SelectMode_Gohan();
  void SelectMode_Pan();
  void PushBackSelectButton();
  void PushMenuSelectButton();

 protected:
  void start() override;

 private:
  void PlaySE(int type);
  void SelectSide(bool gohan);
};

}  // namespace game
