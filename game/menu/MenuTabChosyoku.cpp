/*
 * Paints the four breakfast frames for one side from the save store and hands taps on to the
 * owner. SetTyoshoku asks Unlocked about each frame and writes both the open and the closed look,
 * so a later call for the other side leaves nothing behind from the first. Taps come in through
 * the exposed names and leave through SelectHint and SelectResult, which stay silent until the
 * owner sets them.
 */
#include "game/menu/MenuTabChosyoku.h"

#include "engine/core/object.h"
#include "game/common/GameContext.h"
#include "game/common/SetActive.h"

namespace game {

MenuTabChosyoku::MenuTabChosyoku() {
  expose_int("TapHint", [this](int id) { TapHint(id); });
  expose_int("TapResult", [this](int id) { TapResult(id); });
}

const char* MenuTabChosyoku::Key(int type, bool gohan) {
  switch (type) {
    case kWin:
      return gohan ? "WIN_G" : "WIN_P";
    case kDraw:
      return gohan ? "DRAW_G" : "DRAW_P";
    case kLose:
      return gohan ? "LOSE_G" : "LOSE_P";
    case kSpecial:
      return gohan ? "SPECIAL_G" : "SPECIAL_P";
    default:
      return nullptr;
  }
}

bool MenuTabChosyoku::Unlocked(int type, bool gohan) {
  const char* key = Key(type, gohan);
  // Exactly 1: any other value a key may hold is no unlock.
  return key && SaveData::GetInt(key) == 1;
}

void MenuTabChosyoku::Init() {
  for (const auto& button : Tyoshoku_Waku_Button)
    Localize(button, Hint_Button_E, Hint_Button_K, Hint_Button_S, Hint_Button_T);
}

void MenuTabChosyoku::SetTyoshoku(bool side) {
  isModeGohan = side;
  SetActive(Tyoshoku_Waku_Result[kSpecial - 1], false);
  // Types count from 1 and the arrays from 0: the special breakfast, type 4, sits at index 3.
  for (int type = 1; type <= kFrames; ++type) {
    const int i = type - 1;
    const bool open = Unlocked(type, side);
    if (eng::UiImage* frame = Tyoshoku_Waku[i].get())
      frame->picture = open ? GetButtleImg(type, side, true) : flame_back;
    if (eng::UiImage* result = Tyoshoku_Waku_Result[i].get()) {
      result->picture = open ? GetButtleImg(type, side, false) : nullptr;
      result->preserve_aspect = true;
    }
    SetActive(Tyoshoku_Waku_Result[i], open);
    SetActive(Tyoshoku_Waku_Hatena[i], !open);
    SetActive(Tyoshoku_Waku_Button[i], !open);
  }
}

// Win, draw and lose share their side's frame picture, while the special one has a single frame
// for both sides.
Sprite MenuTabChosyoku::GetButtleImg(int type, bool side, bool isBg) const {
  switch (type) {
    case kWin:
      return isBg ? (side ? result_back_g : result_back_p) : (side ? result_g_win : result_p_win);
    case kDraw:
      return isBg ? (side ? result_back_g : result_back_p) : (side ? result_g_draw : result_p_draw);
    case kLose:
      return isBg ? (side ? result_back_g : result_back_p) : (side ? result_g_lose : result_p_lose);
    case kSpecial:
      return isBg ? result_back_special : (side ? result_g_special : result_p_special);
    default:
      return nullptr;
  }
}

void MenuTabChosyoku::TapHint(int id) {
  // Calling an empty std::function throws, so a tap before the owner has set it is dropped.
  if (SelectHint) SelectHint(id);
}

void MenuTabChosyoku::TapResult(int id) {
  if (SelectResult) SelectResult(id);
}

}  // namespace game
