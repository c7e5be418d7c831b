#pragma once
// The breakfast tab: four frames per side for the breakfasts the battles
// unlock (won, drawn, lost and the special one of challenge mode). A frame is
// open when its key holds exactly 1 and then shows its breakfast, which a tap
// enlarges; a closed frame shows a question mark and a hint button. It only
// reads the save store.
#include <array>
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class MenuTabChosyoku : public eng::Behaviour {
 public:
  static constexpr int kFrames = 4;
  static constexpr int kWin = 1, kDraw = 2, kLose = 3, kSpecial = 4;

  // Raised with the frame number 1..4 by its hint button and its breakfast.
  std::function<void(int)> SelectHint, SelectResult;

  // Frame i (0..3) is "Tyoshoku_Waku0<i+1>" with its question mark, hint
  // button and breakfast picture.
  std::array<eng::Ref<eng::UiImage>, kFrames> Tyoshoku_Waku, Tyoshoku_Waku_Hatena,
      Tyoshoku_Waku_Button, Tyoshoku_Waku_Result;
  Sprite Hint_Button_E, Hint_Button_K, Hint_Button_S, Hint_Button_T;
  Sprite flame_back, result_back_g, result_back_p, result_back_special;
  Sprite result_g_win, result_g_lose, result_g_draw, result_g_special;
  Sprite result_p_win, result_p_lose, result_p_draw, result_p_special;

  MenuTabChosyoku();

  // "WIN_G", "DRAW_P", ... for frame 1..4; nullptr for another number.
  static const char* Key(int type, bool gohan);
  static bool Unlocked(int type, bool gohan);

  // Once, when the tab is made: the hint buttons in the device language.
  void Init();
  void SetTyoshoku(bool isModeGohan);
  // With isBg the frame around the breakfast, else the breakfast itself, of
  // frame 1..4; nothing for another number.
  Sprite GetButtleImg(int type, bool isModeGohan, bool isBg) const;
  void TapHint(int id);
  void TapResult(int id);

  // The side last filled.
  bool isModeGohan = true;
};

}  // namespace game
