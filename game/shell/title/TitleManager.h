#pragma once
// The hub: the sound switch, the first-run pop-up, the other apps, the
// opening again, and the four mode buttons that set the mode flags.
#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "game/common/SoundManager.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class TitleManager : public eng::Behaviour {
 public:
  // Where the other-apps button leads; an address belongs to the release, not the code.
  static constexpr const char* kOtherAppsSetting = "GP_OTHER_APPS_URL";

  TitleManager();

  eng::Ref<eng::UiImage> SoundButton;
  Sprite Sound_ON, Sound_OFF;
  bool isSoundOn = true;
  eng::Ref<game::SoundManager> SoundManager;

  eng::Ref<eng::Object> After, Before;
  eng::Ref<eng::UiImage> After_TitleText;
  std::array<Sprite, 4> After_Titles{};
  eng::Ref<eng::UiImage> InfoText;
  Sprite Info_E, Info_K, Info_S, Info_T;
  eng::Ref<eng::UiImage> OtherAppsButton;
  Sprite Other_E, Other_K, Other_S, Other_T;
  eng::Ref<eng::UiImage> OpeningButton;
  Sprite Opening_E, Opening_K, Opening_S, Opening_T;
  eng::Ref<eng::UiImage> After_ModeGohanButton;
  Sprite Gohan_E, Gohan_K, Gohan_S, Gohan_T;
  eng::Ref<eng::UiImage> After_ModePanButton;
  Sprite Pan_E, Pan_K, Pan_S, Pan_T;
  eng::Ref<eng::UiImage> After_MenButton;
  std::array<Sprite, 4> After_Mens{};
  eng::Ref<eng::UiImage> After_OmakeButton;
  std::array<Sprite, 4> After_Omakes{};

  eng::Ref<eng::Object> Popview;
  // Our own: the padlocks on the two locked mode buttons and the line that
  // says what opens them, shown only while both are locked.
  eng::Ref<eng::Object> LockedModes;

  void SetLocalize();
  void ShowPop();
  void ClosePop();
  void Select_Opening();
  void Select_OtherApps();
  void Select_Setting();
  void SelectMode_Gohan();
  void SelectMode_Pan();
  void SelectMode_Omake();
  void SelectMode_MenMode();

 protected:
  void start() override;

 private:
  void PlaySE(int type);
  void ShowSound(bool on);
  void SelectMainMode(bool gohan);
};

}  // namespace game
