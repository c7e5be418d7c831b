/*
 * Chooses the item list for the current mode and keeps the arrows and the board in step with it.
 * SetItems and ShowList settle current_list and the arrows first, then call the inherited Refill;
 * OnFilled swaps the board only once the new cells are in place.
 */
#include "game/menu/MenuTabItems_Ex.h"

#include "engine/core/object.h"
#include "game/common/MainController.h"
#include "game/common/SetActive.h"
#include "game/menu/MenuBackdrop.h"

namespace game {

using M = MainController;

MenuTabItems_Ex::MenuTabItems_Ex() {
  expose("SelectRight", [this] { SelectRight(); });
  expose("SelectLeft", [this] { SelectLeft(); });
}

void MenuTabItems_Ex::awake() {
  SoundManager = eng::Ref<game::SoundManager>(FindSound());
  ShowBoard(bgs[0]);
}

void MenuTabItems_Ex::ShowBoard(const Sprite& board) {
  eng::Object* parent = ContentsParent.get();
  eng::UiImage* image = parent ? parent->get<eng::UiImage>() : nullptr;
  if (!image) return;
  image->picture = board;
  LocalizeBackdrop(eng::Ref<eng::UiImage>(image));
}

void MenuTabItems_Ex::SetItems(bool side) {
  if (isLoading) return;
  // The first call must get through even when side equals isModeGohan's default of true, so isInit
  // is tested as well.
  if (isInit && side == isModeGohan) return;
  isInit = true;
  if (M::isomakemode) {
    current_list = kChallengeList;
    list_type = kTypeChallenge;
  } else if (M::isboss) {
    current_list = kLastBossList;
    list_type = kTypeLastBoss;
  } else {
    current_list = kNoodleList;
    list_type = kTypeNoodle;
  }
  SetActive(LeftBtn, false);
  // The noodle tools' board is the only way over to the last boss's weapons.
  SetActive(RightBtn, list_type == kTypeNoodle);
  isModeGohan = side;
  Refill();
}

void MenuTabItems_Ex::OnFilled() {
  ShowBoard(current_list == kNoodleList ? bgs[1] : current_list == kLastBossList ? bgs[2] : bgs[0]);
}

void MenuTabItems_Ex::SelectRight() {
  ShowList(kLastBossList);
}

void MenuTabItems_Ex::SelectLeft() {
  ShowList(kNoodleList);
}

void MenuTabItems_Ex::ShowList(int list) {
  if (isLoading) return;
  // Played before the check below, so a tap that changes nothing is still heard.
  if (SoundManager) SoundManager->PlaySE(1);
  // Only the noodle tools and the last boss's weapons lead to each other.
  if (list_type != kTypeNoodle || current_list == list) return;
  // list_type keeps the value SetItems gave it: with list 5 on show it is still kTypeNoodle, which
  // keeps the way back open.
  current_list = list;
  SetActive(LeftBtn, list == kLastBossList);
  SetActive(RightBtn, list == kNoodleList);
  Refill();
}

}  // namespace game
