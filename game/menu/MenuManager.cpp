#include "game/menu/MenuManager.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/resources.h"
#include "game/common/LocalizeUtil.h"
#include "game/common/MainController.h"
#include "game/common/SetActive.h"
#include "game/common/Util.h"

namespace game {

namespace {

using M = MainController;

void SetPicture(const eng::Ref<eng::UiImage>& image, const Sprite& sprite) {
  if (eng::UiImage* i = image.get()) i->picture = sprite;
}

}  // namespace

MenuManager::MenuManager() {
  expose("MenuInit", [this] { MenuInit(); });
  expose("SelectItem", [this] { SelectItem(); });
  expose("ChangeType", [this] { ChangeType(); });
  expose_int("Kakudai_Close", [this](int isbutton) { Kakudai_Close(isbutton != 0); });
  expose_int("HintSelect", [this](int type) { HintSelect(type); });
  expose_int("RewardFinish", [this](int success) { RewardFinish(success != 0); });
  expose("HintClose", [this] { HintClose(); });
  expose("PushBackSelectButton", [this] { PushBackSelectButton(); });
}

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

bool MenuManager::StartSide() const {
  return M::ismodegohan;
}

void MenuManager::start() {
  SoundManager = eng::Ref<game::SoundManager>(FindSound());
  if (SoundManager) SoundManager->PlayBGM(1);
  isModeGohan = StartSide();
  ShowSide();
  if (MenuTabItems* tab = TabItemObj.get()) {
    tab->current_list = ItemList();
    tab->onSelect = [ref = eng::Ref<MenuManager>(this)](const ItemEntry& item) {
      if (MenuManager* menu = ref.get()) menu->ItemImgBig(item);
    };
  }
  invoke("MenuInit", kInitDelay);
}

void MenuManager::ShowSide() {
  SetPicture(BackGround, isModeGohan ? Back_gohan : Back_pan);
  // The switch shows the side it switches to.
  SetPicture(ChangeButton, isModeGohan ? icon_pan : icon_gohan);
}

void MenuManager::MenuInit() {
  SetPicture(TitleImg, PickLang(TitleImg_J, TitleImg_E, TitleImg_K, TitleImg_S, TitleImg_T));
  SetPicture(TabName_I, PickLang(TabName_I_J, TabName_I_E, TabName_I_K, TabName_I_S, TabName_I_T));
  SetActive(TitleImg, true);
  SetActive(TabName_I, true);
  SetActive(CanvasUI, true);
  SetActive(CanvasHint, false);
  SetActive(KakudaiImg, false);
  current_tab = kTabItems;
  SetItems();
}

void MenuManager::SetItems() {
  isInitItem = true;
  SetActive(TabParent_Item, true);
  if (MenuTabItems* tab = TabItemObj.get()) tab->SetItems(isModeGohan);
}

void MenuManager::SelectItem() {
  if (isRewardPlaying) return;
  PlaySE(1);
  Kakudai_Close(false);
  current_tab = kTabItems;
  SetItems();
}

void MenuManager::ChangeType() {
  if (isRewardPlaying) return;
  // The grid ignores a side while it still fills for the last one; the frame
  // waits with it, so background and grid always show the same side.
  if (MenuTabItems* tab = TabItemObj.get(); tab && tab->isLoading) return;
  PlaySE(1);
  Kakudai_Close(false);
  isModeGohan = !isModeGohan;
  ShowSide();
  SetItems();
}

void MenuManager::Kakudai_Close(bool isbutton) {
  if (isbutton) PlaySE(1);
  SetActive(KakudaiImg, false);
}

void MenuManager::ItemImgBig(const ItemEntry& item) {
  if (isRewardPlaying) return;
  PlaySE(1);
  if (eng::UiImage* content = KakudaiImgContents.get()) {
    eng::Resources* resources = world().service<eng::Resources>();
    content->picture = resources ? resources->picture(item.Picture()) : nullptr;
  }
  if (eng::UiText* name = KakudaiName.get()) name->text = item.Name(CurrentLang());
  SetActive(KakudaiImg, true);
}

void MenuManager::HintSelect(int type) {
  if (isRewardPlaying) return;
  PlaySE(1);
  // A video is sold only for a hint there is: any other type would show the
  // hint layer with whatever text it held before.
  if (type < 1 || type > 4) return;
  hint_type = type;
  AdManager* ads = AdManager::Instance();
  if (!ads || !ads->CheckReward()) return;
  // Set before the request: a video that cannot be shown reports its failure
  // from inside ShowReward, and that must leave the menu usable.
  isRewardPlaying = true;
  ads->ShowReward(AdManager::REWARD_TYPE::HINT);
}

void MenuManager::RewardFinish(bool isSuccess) {
  isRewardPlaying = false;
  if (!isSuccess || !CanvasHint) return;
  Localize(HintImg, HintImg_E, HintImg_K, HintImg_S, HintImg_T);
  SetPicture(HintText, HintTextFor(hint_type));
  SetActive(CanvasUI, false);
  SetActive(CanvasHint, true);
}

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
  if (!scene) return;
  if (MainController* main = MainController::Instance()) main->Release();
  world().load_scene(scene);
}

void MenuManager::PlaySE(int type) {
  if (SoundManager) SoundManager->PlaySE(type);
}

}  // namespace game
