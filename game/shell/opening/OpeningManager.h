#pragma once
// The opening story: six pages through the picture fader, a sound and a
// caption per page, one tap per page, then the title.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "game/common/SoundManager.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class FadeController;

class OpeningManager : public eng::Behaviour {
 public:
  static constexpr int kPages = 6;

  OpeningManager();

  int PageNo = 0;
  bool FinishFadeIn = false;
  bool isProcessing = false;
  eng::Ref<eng::Object> OpeningImg;

  // The captions, each in J, E, K, S and T.
  eng::Ref<eng::UiImage> Op01_1, Op01_2, Op02, Op03, Op04;
  Sprite Op01_1_J, Op01_1_E, Op01_1_K, Op01_1_S, Op01_1_T;
  Sprite Op01_2_J, Op01_2_E, Op01_2_K, Op01_2_S, Op01_2_T;
  Sprite Op02_J, Op02_E, Op02_K, Op02_S, Op02_T;
  Sprite Op03_J, Op03_E, Op03_K, Op03_S, Op03_T;
  Sprite Op04_J, Op04_E, Op04_K, Op04_S, Op04_T;

  eng::Ref<game::SoundManager> SoundManager;

  void Opening();
  void FinishFade();
  void TapScreen();

 protected:
  void start() override;

 private:
  FadeController* Fader() const;
  // The captions of the current page: pages 1 and 5 have none.
  void ShowCaptions(bool show);
  void HideAllCaptions();
  void PlaySE(int type);
};

}  // namespace game
