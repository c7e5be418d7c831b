/*
 * Runs the collection menu: three tabs (items, breakfasts, transformed looks) that show one side,
 * rice or bread, at a time. start shows the side and schedules MenuInit, which sets the localized
 * titles and fills the item tab; the other tabs are made when first needed and report taps back
 * through callbacks. isModeGohan is the side the menu shows and each tab is compared with it or
 * refilled from it, while current_tab decides what an enlarged picture means. isRewardPlaying
 * locks the menu from the request for a hint video until RewardFinish.
 */
#include "game/menu/MenuManager.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "game/common/LocalizeUtil.h"
#include "game/common/MainController.h"
#include "game/common/SetActive.h"
#include "game/common/Util.h"
#include "game/menu/SpawnTab.h"

namespace game {

namespace {

using M = MainController;

// An item sits small in the middle of its frame; a look or a breakfast fills
// the frame's picture window.
constexpr Box kItemBox{150, 140, 600, 600};
constexpr Box kPictureBox{90, 90, 720, 720};
// A tab name not on show.
constexpr eng::Color kTabLit{1, 1, 1, 1};
constexpr eng::Color kTabDim{0.78f, 0.74f, 0.70f, 1};

// A missing image is skipped, but a null sprite is stored and so clears the picture.
void SetPicture(const eng::Ref<eng::UiImage>& image, const Sprite& sprite) {
  if (eng::UiImage* i = image.get()) i->picture = sprite;
}

// A tab that has not been made yet is skipped, so this may be called before all of them exist.
template <class Tab>
void ShowTab(const eng::Ref<Tab>& tab, bool on) {
  if (Tab* t = tab.get()) t->object().set_active(on);
}

}  // namespace

MenuManager::MenuManager() {
  expose("MenuInit", [this] { MenuInit(); });
  expose("SelectItem", [this] { SelectItem(); });
  // The exposed name differs from the method's; buttons have to use "SelectTyoshoku".
  expose("SelectTyoshoku", [this] { SelectSecond(); });
  expose("SelectHenshin", [this] { SelectHenshin(); });
  expose("ChangeType", [this] { ChangeType(); });
  // Flags arrive as integers here and in RewardFinish: 0 is false, anything else true.
  expose_int("Kakudai_Close", [this](int isbutton) { Kakudai_Close(isbutton != 0); });
  expose_int("Result_ImgBig", [this](int type) { Result_ImgBig(type); });
  expose_int("HintSelect", [this](int type) { HintSelect(type); });
  expose_int("RewardFinish", [this](int success) { RewardFinish(success != 0); });
  expose("HintClose", [this] { HintClose(); });
  expose("PushBackSelectButton", [this] { PushBackSelectButton(); });
  // The album's arrows by name too, so the console can press one the page
  // has hidden.
  expose("HenshinLeft", [this] { PressTab(TabHenshinObj.get(), "HenshinLeft"); });
  expose("HenshinRight", [this] { PressTab(TabHenshinObj.get(), "HenshinRight"); });
}

// A tab that is not on show ignores the press, so the album cannot turn its page unseen.
void MenuManager::PressTab(eng::Behaviour* tab, const char* op) {
  if (isRewardPlaying || !tab || !tab->object().active()) return;
  tab->call(op);
}

// An unknown type gives null, which PushBackSelectButton takes as "stay here".
const char* MenuManager::BackScene(int backType) const {
  switch (backType) {
    case 0:
      return Util::SCENE_STAGESELECT;
    case 1:
      return Util::SCENE_RESULT;
    case 2:
      return Util::SCENE_MODESELECT;
    default:
      return nullptr;
  }
}

// Read once at the start. ChangeType then flips the menu's own isModeGohan and leaves this shared
// value alone.
bool MenuManager::StartSide() const {
  return M::ismodegohan;
}

void MenuManager::start() {
  SoundManager = eng::Ref<game::SoundManager>(FindSound());
  if (SoundManager) SoundManager->PlayBGM(1);
  isModeGohan = StartSide();
  // Done before the delay, so the right background already stands while MenuInit is pending.
  ShowSide();
  invoke("MenuInit", kInitDelay);
}

void MenuManager::ShowSide() {
  SetPicture(BackGround, isModeGohan ? Back_gohan : Back_pan);
  // The switch shows the side it switches to, and names it.
  SetPicture(ChangeButton, isModeGohan ? icon_pan : icon_gohan);
  if (eng::UiText* label = ChangeLabel.get()) {
    label->text = isModeGohan ? PickLang<std::string>("パン", "BREAD", "빵", "面包", "麵包")
                              : PickLang<std::string>("ごはん", "RICE", "밥", "米饭", "米飯");
  }
}

void MenuManager::MenuInit() {
  SetPicture(TitleImg, PickLang(TitleImg_J, TitleImg_E, TitleImg_K, TitleImg_S, TitleImg_T));
  SetPicture(TabName_I, PickLang(TabName_I_J, TabName_I_E, TabName_I_K, TabName_I_S, TabName_I_T));
  SetPicture(TabName_C, PickLang(TabName_C_J, TabName_C_E, TabName_C_K, TabName_C_S, TabName_C_T));
  SetPicture(TabName_H, PickLang(TabName_H_J, TabName_H_E, TabName_H_K, TabName_H_S, TabName_H_T));
  SetActive(TitleImg, true);
  SetActive(TabName_I, true);
  SetActive(TabName_C, true);
  SetActive(TabName_H, true);
  SetActive(CanvasUI, true);
  SetActive(CanvasHint, false);
  SetActive(KakudaiImg, false);
  // Set before ShowTabNames, which lights the name of current_tab.
  current_tab = kTabItems;
  ShowTabNames();
  SetItems();
}

void MenuManager::ShowTabNames() {
  // In the order of the tab numbers, which count from 1: tab 1 reads names[0]. A new tab needs its
  // name at the matching place.
  const eng::Ref<eng::UiImage>* names[] = {&TabName_I, &TabName_C, &TabName_H};
  for (int tab = kTabItems; tab <= kTabHenshin; ++tab)
    if (eng::UiImage* name = names[tab - 1]->get())
      name->color = tab == current_tab ? kTabLit : kTabDim;
}

void MenuManager::SetItems() {
  // The callback keeps a Ref instead of a bare pointer, so a tap that finds no menu left does
  // nothing.
  MakeTabOnce(isInitItem, TabItemTemplate, TabParent_Item, TabItemObj, [this](MenuTabItems& tab) {
    tab.onSelect = [ref = eng::Ref<MenuManager>(this)](const ItemEntry& item) {
      if (MenuManager* menu = ref.get()) menu->ItemImgBig(item);
    };
  });
  // Outside the one-time setup, because the same tab is filled again after a change of side.
  if (MenuTabItems* tab = TabItemObj.get()) tab->SetItems(isModeGohan);
}

eng::Object* MenuManager::SecondTab() const {
  const MenuTabChosyoku* tab = TabChosyokuObj.get();
  return tab ? &tab->object() : nullptr;
}

void MenuManager::SetSecond() {
  MakeTabOnce(isInitChosyoku, TabChosyokuTemplate, TabParent_Chosyoku, TabChosyokuObj,
              [ref = eng::Ref<MenuManager>(this)](MenuTabChosyoku& tab) {
                tab.Init();
                tab.SelectHint = [ref](int id) {
                  if (MenuManager* menu = ref.get()) menu->HintSelect(id);
                };
                tab.SelectResult = [ref](int id) {
                  if (MenuManager* menu = ref.get()) menu->Result_ImgBig(id);
                };
              });
  if (MenuTabChosyoku* tab = TabChosyokuObj.get()) tab->SetTyoshoku(isModeGohan);
}

// A tab that was never made does not count as stale, so SelectSecond has to test for that
// separately.
bool MenuManager::SecondStale() const {
  const MenuTabChosyoku* tab = TabChosyokuObj.get();
  return tab && tab->isModeGohan != isModeGohan;
}

// Returns false and leaves both sprites untouched if the tab is missing or this side has not
// unlocked the breakfast. The last argument of GetButtleImg picks the frame (true) or the picture
// in it (false).
bool MenuManager::SecondBig(int type, Sprite& frame, Sprite& content) const {
  const MenuTabChosyoku* tab = TabChosyokuObj.get();
  if (!tab || !MenuTabChosyoku::Unlocked(type, isModeGohan)) return false;
  frame = tab->GetButtleImg(type, isModeGohan, true);
  content = tab->GetButtleImg(type, isModeGohan, false);
  return true;
}

void MenuManager::SetHenshin() {
  MakeTabOnce(isInitHenin, TabHenshinTemplate, TabPrent_Henshin, TabHenshinObj,
              [ref = eng::Ref<MenuManager>(this)](MenuTabHenshin& tab) {
                tab.SelectCustom = [ref](int id) {
                  if (MenuManager* menu = ref.get()) menu->Result_ImgBig(id);
                };
              });
  if (MenuTabHenshin* tab = TabHenshinObj.get()) tab->SetHenshin(isModeGohan);
}

// Returns false while a video is playing, and the callers then must not fill their tab either.
bool MenuManager::OpenTab(int tab) {
  if (isRewardPlaying) return false;
  PlaySE(1);
  // Closes before current_tab changes, so Kakudai_Close still sees the tab being left; leaving the
  // album therefore refills it. False avoids a second sound after the one above.
  Kakudai_Close(false);
  current_tab = tab;
  ShowCurrentTab();
  return true;
}

void MenuManager::ShowCurrentTab() {
  ShowTab(TabItemObj, current_tab == kTabItems);
  if (eng::Object* second = SecondTab()) second->set_active(current_tab == kTabSecond);
  ShowTab(TabHenshinObj, current_tab == kTabHenshin);
  ShowTabNames();
}

void MenuManager::SelectItem() {
  // The item tab is filled on each opening, whereas the other two are filled just when missing or
  // on the wrong side.
  if (OpenTab(kTabItems)) SetItems();
}

void MenuManager::SelectSecond() {
  if (!OpenTab(kTabSecond)) return;
  // Made now, or kept from before a side switch on another tab: it would
  // show the other side's breakfasts under this side's table.
  if (!SecondTab() || SecondStale()) SetSecond();
}

void MenuManager::SelectHenshin() {
  if (!OpenTab(kTabHenshin)) return;
  const MenuTabHenshin* tab = TabHenshinObj.get();
  // Catches a side switched on another tab: an album filled for rice still has true here when the
  // menu has moved to bread, and is filled again.
  if (!tab || tab->isModeGohan != isModeGohan) SetHenshin();
}

void MenuManager::ChangeType() {
  if (isRewardPlaying) return;
  // The grid ignores a side while it still fills for the last one; the frame
  // waits with it, so background and grid always show the same side.
  if (MenuTabItems* tab = TabItemObj.get(); tab && tab->isLoading) return;
  PlaySE(1);
  Kakudai_Close(false);
  // Has to come before ShowSide and the Set calls, which read the new side from this field.
  isModeGohan = !isModeGohan;
  ShowSide();
  // Refills just the tab on show. The others keep the old side until they are opened, when their
  // Select method notices or refills them anyway.
  if (current_tab == kTabHenshin) {
    SetHenshin();
  } else if (current_tab == kTabSecond) {
    SetSecond();
  } else {
    SetItems();
  }
  ShowCurrentTab();
}

void MenuManager::Kakudai_Close(bool isbutton) {
  if (isbutton) PlaySE(1);
  SetActive(KakudaiImg, false);
  // On the album, closing refills it in any case. On another tab RefreshHenshinOnClose decides,
  // and if it says no the album is neither made nor filled.
  if (!RefreshHenshinOnClose() && current_tab != kTabHenshin) return;
  SetHenshin();
  // Made or filled here, it still shows only as the tab on show.
  ShowCurrentTab();
}

void MenuManager::ShowEnlarged(const Sprite& frame, const Sprite& content, Box box) {
  SetPicture(KakudaiImg, frame);
  if (eng::UiImage* picture = KakudaiImgContents.get()) {
    picture->picture = content;
    if (auto* rect = picture->object().get<eng::UiRect>()) {
      rect->set_size({box.w, box.h});
      // The box counts from the top left with y downward, while the rect wants the centre with y
      // upward. kPictureBox gives 90 + 360 = 450 both ways, so (450, -450); kItemBox gives (450,
      // -440), a little higher.
      rect->set_anchored_position({box.x + box.w / 2, -(box.y + box.h / 2)});
    }
  }
  SetActive(KakudaiImg, true);
}

void MenuManager::ItemImgBig(const ItemEntry& item) {
  if (isRewardPlaying) return;
  PlaySE(1);
  eng::Resources* resources = world().service<eng::Resources>();
  if (eng::UiText* name = KakudaiName.get()) name->text = item.Name(CurrentLang());
  // Without the resource service the frame still opens, with the name and no picture.
  ShowEnlarged(KakudaiItemBack, resources ? resources->picture(item.Picture()) : nullptr, kItemBox);
}

void MenuManager::Result_ImgBig(int type) {
  if (isRewardPlaying) return;
  PlaySE(1);
  Sprite frame, content;
  // On the album, type is a place on the current page, from 1 to kPerPage. A type outside that
  // range falls to the branch below, where the tab test ends the call.
  if (current_tab == kTabHenshin && type >= 1 && type <= MenuTabHenshin::kPerPage) {
    const MenuTabHenshin* tab = TabHenshinObj.get();
    if (!tab) return;
    frame = tab->GetHenshinBack();
    content = tab->GetHenshinImg(type);
  } else if (current_tab != kTabSecond || !SecondBig(type, frame, content)) {
    return;
  }
  // An empty frame has nothing to enlarge.
  if (!content) return;
  // The label is shared with ItemImgBig and would otherwise keep the last item's name.
  if (eng::UiText* name = KakudaiName.get()) name->text = "";
  ShowEnlarged(frame, content, kPictureBox);
}

void MenuManager::HintSelect(int type) {
  if (isRewardPlaying) return;
  PlaySE(1);
  // A video is sold only for a hint there is: any other type would show the
  // hint layer with whatever text it held before.
  if (type < 1 || type > 4) return;
  // Kept for later: RewardFinish learns whether the video succeeded, not which hint it was for.
  hint_type = type;
  AdManager* ads = AdManager::Instance();
  // With no video ready the call ends before the lock is taken, so the menu stays usable.
  if (!ads || !ads->CheckReward()) return;
  // Set before the request: a video that cannot be shown reports its failure
  // from inside ShowReward, and that must leave the menu usable.
  SetRewardPlaying(true);
  ads->ShowReward(AdManager::REWARD_TYPE::HINT);
}

void MenuManager::SetRewardPlaying(bool on) {
  isRewardPlaying = on;
  // The tabs' own buttons (arrows, looks, hints) lie under the menu layer:
  // locking it locks them all until the video reports back.
  if (eng::Object* ui = CanvasUI.get()) {
    eng::CanvasGroup* group = ui->get<eng::CanvasGroup>();
    // The group is added the first time it is needed, so the scene need not provide one.
    if (!group) group = &ui->add<eng::CanvasGroup>();
    group->interactable = !on;
  }
}

void MenuManager::RewardFinish(bool isSuccess) {
  // Unlocks before looking at the outcome, so a failed or cancelled video also gives the menu
  // back.
  SetRewardPlaying(false);
  if (!isSuccess || !CanvasHint) return;
  Localize(HintImg, HintImg_E, HintImg_K, HintImg_S, HintImg_T);
  SetPicture(HintText, HintTextFor(hint_type));
  // The hint layer takes the place of the menu layer; HintClose swaps them back.
  SetActive(CanvasUI, false);
  SetActive(CanvasHint, true);
}

// Covers the types 1 to 4 that HintSelect lets through. A new hint has to be added in both places,
// or it is refused there or comes out blank here.
Sprite MenuManager::HintTextFor(int type) const {
  switch (type) {
    case 1:
      return PickLang(HintText_Win, HintText_Win_E, HintText_Win_K, HintText_Win_S, HintText_Win_T);
    case 2:
      return PickLang(HintText_Draw, HintText_Draw_E, HintText_Draw_K, HintText_Draw_S,
                      HintText_Draw_T);
    case 3:
      return PickLang(HintText_Lose, HintText_Lose_E, HintText_Lose_K, HintText_Lose_S,
                      HintText_Lose_T);
    case 4:
      return PickLang(HintText_Callenge, HintText_Callenge_E, HintText_Callenge_K,
                      HintText_Callenge_S, HintText_Callenge_T);
    default:
      return nullptr;
  }
}

void MenuManager::HintClose() {
  PlaySE(1);
  SetActive(CanvasUI, true);
  SetActive(CanvasHint, false);
}

void MenuManager::PushBackSelectButton() {
  if (isRewardPlaying) return;
  PlaySE(1);
  const char* scene = BackScene(M::collection_back_type);
  // With an unknown back type the button sounds but the menu stays open, and the MainController is
  // not released.
  if (!scene) return;
  if (MainController* main = MainController::Instance()) main->Release();
  world().load_scene(scene);
}

void MenuManager::PlaySE(int type) {
  if (SoundManager) SoundManager->PlaySE(type);
}

}  // namespace game
