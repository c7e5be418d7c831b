#pragma once
// The collection menu of rice and bread mode ("MenuScene"): the items a side
// owns, the switch to the other side, an item enlarged, a hint for a locked
// breakfast bought with a rewarded video, and the way back to the screen that
// opened it (collection_back_type). Its object carries the tag "MenuManager",
// by which the ad service reports the hint video's outcome.
//
// The breakfast and transformation-looks tabs are still to come: the frame
// keeps current_tab and the tab row so they slot in beside the items tab.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/common/AdManager.h"
#include "game/common/SoundManager.h"
#include "game/menu/MenuTabItems.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class MenuManager : public eng::Behaviour {
 public:
  static constexpr const char* kTag = "MenuManager";
  static constexpr double kInitDelay = 0.5;
  static constexpr int kTabItems = 1;

  MenuManager();

  // Scene objects, filled by the scene's builder.
  eng::Ref<eng::UiImage> ChangeButton;
  bool isRewardPlaying = false;
  int hint_type = 0;
  eng::Ref<eng::UiImage> BackGround;
  Sprite Back_pan, Back_gohan;
  Sprite icon_gohan, icon_pan;
  eng::Ref<eng::UiImage> TitleImg, TabName_I;
  Sprite TitleImg_J, TitleImg_E, TitleImg_K, TitleImg_S, TitleImg_T;
  Sprite TabName_I_J, TabName_I_E, TabName_I_K, TabName_I_S, TabName_I_T;
  eng::Ref<eng::UiImage> KakudaiImg, KakudaiImgContents;
  // The enlarged item's name under its picture.
  eng::Ref<eng::UiText> KakudaiName;
  Sprite HintImg_E, HintImg_K, HintImg_S, HintImg_T;
  eng::Ref<eng::UiImage> BackButton;
  eng::Ref<eng::Object> TabParent_Item;
  eng::Ref<MenuTabItems> TabItemObj;
  bool isInitItem = false;
  int current_tab = kTabItems;
  bool isModeGohan = true;
  eng::Ref<game::SoundManager> SoundManager;
  eng::Ref<eng::Object> CanvasUI, CanvasHint;
  eng::Ref<eng::UiImage> HintText, HintImg;
  // The hint texts: Japanese, then the other four languages.
  Sprite HintText_Callenge, HintText_Win, HintText_Draw, HintText_Lose;
  Sprite HintText_Callenge_E, HintText_Callenge_K, HintText_Callenge_S, HintText_Callenge_T;
  Sprite HintText_Win_E, HintText_Win_K, HintText_Win_S, HintText_Win_T;
  Sprite HintText_Draw_E, HintText_Draw_K, HintText_Draw_S, HintText_Draw_T;
  Sprite HintText_Lose_E, HintText_Lose_K, HintText_Lose_S, HintText_Lose_T;

  // Where the back button goes for collection_back_type, or nullptr to stay.
  virtual const char* BackScene(int backType) const;

  void MenuInit();
  void SelectItem();
  void ChangeType();
  void Kakudai_Close(bool isbutton);
  void ItemImgBig(const ItemEntry& item);
  void HintSelect(int type);
  void RewardFinish(bool isSuccess);
  void HintClose();
  void PushBackSelectButton();

 protected:
  void start() override;
  // The side shown first.
  virtual bool StartSide() const;
  // The items list of the mode the menu was opened in.
  virtual int ItemList() const { return MenuTabItems::kMainList; }

 private:
  void PlaySE(int type);
  void ShowSide();
  void SetItems();
  // The hint text of a type (1 win, 2 draw, 3 lose, 4 challenge) in the
  // current language, or nothing for another type.
  Sprite HintTextFor(int type) const;
};

}  // namespace game
