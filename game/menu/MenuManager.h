#pragma once
// The collection menu of rice and bread mode ("MenuScene"): three tabs (the
// items a side owns, the breakfasts its battles unlocked, the looks its
// battles kept), the switch to the other side, a picture enlarged, a hint for
// a locked breakfast bought with a rewarded video, and the way back to the
// screen that opened it (collection_back_type). Its object carries the tag
// "MenuManager", by which the ad service reports the hint video's outcome.
//
// Each tab is made from its template the first time it is opened and is then
// only shown and hidden; while a hint video runs every control is dead.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/common/AdManager.h"
#include "game/common/SoundManager.h"
#include "game/menu/MenuTabChosyoku.h"
#include "game/menu/MenuTabHenshin.h"
#include "game/menu/MenuTabItems.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class MenuManager : public eng::Behaviour {
 public:
  static constexpr const char* kTag = "MenuManager";
  static constexpr double kInitDelay = 0.5;
  static constexpr int kTabItems = 1, kTabSecond = 2, kTabHenshin = 3;

  MenuManager();

  // Scene objects, filled by the scene's builder.
  eng::Ref<eng::UiImage> ChangeButton;
  // Our own: the name of the side the switch leads to, under it.
  eng::Ref<eng::UiText> ChangeLabel;
  bool isRewardPlaying = false;
  int hint_type = 0;
  eng::Ref<eng::UiImage> BackGround;
  Sprite Back_pan, Back_gohan;
  Sprite icon_gohan, icon_pan;
  eng::Ref<eng::UiImage> TitleImg, TabName_I, TabName_C, TabName_H;
  Sprite TitleImg_J, TitleImg_E, TitleImg_K, TitleImg_S, TitleImg_T;
  Sprite TabName_I_J, TabName_I_E, TabName_I_K, TabName_I_S, TabName_I_T;
  Sprite TabName_C_J, TabName_C_E, TabName_C_K, TabName_C_S, TabName_C_T;
  Sprite TabName_H_J, TabName_H_E, TabName_H_K, TabName_H_S, TabName_H_T;
  eng::Ref<eng::UiImage> KakudaiImg, KakudaiImgContents;
  // The enlarged item's name under its picture, and the frame an item is
  // enlarged in (looks and breakfasts bring their own).
  eng::Ref<eng::UiText> KakudaiName;
  Sprite KakudaiItemBack;
  Sprite HintImg_E, HintImg_K, HintImg_S, HintImg_T;
  eng::Ref<eng::UiImage> BackButton;
  eng::Ref<eng::Object> TabPrent_Henshin;
  eng::Prefab TabHenshinTemplate;
  eng::Ref<MenuTabHenshin> TabHenshinObj;
  bool isInitHenin = false;
  eng::Ref<eng::Object> TabParent_Item;
  // The items tab picks its list by the mode the menu was opened in.
  eng::Prefab TabItemTemplate;
  eng::Ref<MenuTabItems> TabItemObj;
  bool isInitItem = false;
  eng::Ref<eng::Object> TabParent_Chosyoku;
  eng::Prefab TabChosyokuTemplate;
  eng::Ref<MenuTabChosyoku> TabChosyokuObj;
  bool isInitChosyoku = false;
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
  // The second tab: the breakfasts here, the picture book in the other menu.
  void SelectSecond();
  void SelectHenshin();
  void ChangeType();
  void Kakudai_Close(bool isbutton);
  void ItemImgBig(const ItemEntry& item);
  void Result_ImgBig(int type);
  void HintSelect(int type);
  void RewardFinish(bool isSuccess);
  void HintClose();
  void PushBackSelectButton();

 protected:
  void start() override;
  // The side shown first.
  virtual bool StartSide() const;

  // The second tab's object once made, its making and filling for the side
  // on show (SetTyoshoku here), and the pictures it enlarges: false when it
  // enlarges nothing.
  virtual eng::Object* SecondTab() const;
  virtual void SetSecond();
  // Whether the second tab still shows the side from before a switch.
  virtual bool SecondStale() const;
  virtual bool SecondBig(int type, Sprite& frame, Sprite& content) const;
  // Whether the looks tab is filled again when the enlarged view closes.
  virtual bool RefreshHenshinOnClose() const { return true; }

  void SetHenshin();
  void PlaySE(int type);
  // An operation of a tab on show, as its own button calls it.
  void PressTab(eng::Behaviour* tab, const char* op);
  // Lit tab names show which tab is open.
  void ShowTabNames();
  // A tab button's common part: false while a hint video runs; else the
  // press sounds, the enlarged view closes and only that tab shows.
  bool OpenTab(int tab);
  void ShowCurrentTab();

 private:
  void ShowSide();
  void SetItems();
  void ShowEnlarged(const Sprite& frame, const Sprite& content, Box content_box);
  void SetRewardPlaying(bool on);
  // The hint text of a type (1 win, 2 draw, 3 lose, 4 challenge) in the
  // current language, or nothing for another type.
  Sprite HintTextFor(int type) const;
};

}  // namespace game
