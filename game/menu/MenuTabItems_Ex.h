#pragma once
// The items tab of the challenge and noodle menu: the mode's own list on a
// board naming it in the device language. Challenge mode shows the one
// challenge item of each stage; the last boss's side its weapons; the ramen
// and pasta sides their tools, with an arrow over to the last boss's weapons
// and back.
#include <array>

#include "game/common/SoundManager.h"
#include "game/menu/MenuTabItems.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class MenuTabItems_Ex : public MenuTabItems {
 public:
  static constexpr int kTypeChallenge = 1, kTypeNoodle = 2, kTypeLastBoss = 5;

  eng::Ref<eng::UiImage> LeftBtn, RightBtn;
  // The boards: 0 for the main and challenge lists, 1 for the noodle tools,
  // 2 for the last boss's weapons. ContentsParent's own picture shows one.
  std::array<Sprite, 3> bgs;
  int list_type = kTypeNoodle;
  eng::Ref<game::SoundManager> SoundManager;

  MenuTabItems_Ex();

  void SetItems(bool ismodegohan) override;
  void SelectRight();
  void SelectLeft();

 protected:
  void awake() override;
  void OnFilled() override;

 private:
  void ShowBoard(const Sprite& board);
  // The noodle tools or the last boss's weapons, from the other.
  void ShowList(int list);
};

}  // namespace game
