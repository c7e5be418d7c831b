/*
 * Builds the object trees of the collection tabs. Each template is a name and a function that
 * stretches a root over its parent, adds the tab's behaviour and lays out its pictures and
 * controls. The behaviour comes before the pieces because they are wired to it as they are made:
 * the builders store them in the tab's public fields, and taps reach the tab by operation name, so
 * the strings used here must match what the tab exposes.
 */
#include "game/menu/MenuTabTemplates.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/menu/MenuTabChosyoku.h"
#include "game/menu/MenuTabHenshin_Ex.h"
#include "game/menu/MenuTabItems_Ex.h"
#include "game/menu/SpawnTab.h"
#include "game/shell/title/ScreenParts.h"

namespace game {
namespace {

constexpr eng::Color kInk{0x4A / 255.0f, 0x2A / 255.0f, 0x1A / 255.0f, 1};
constexpr eng::Color kInvisible{1, 1, 1, 0};
// The frames of the breakfasts and the looks are the enlarged view's frame
// (900 x 1100) drawn smaller, so the picture sits in the same window.
constexpr float kFrameW = 400, kFrameH = 489;
// For a frame 400 wide the window starts 90 / 900 * 400 = 40 pixels in and is 720 / 900 * 400 =
// 320 pixels square.
constexpr float kWindow = 90.0f / 900 * kFrameW, kWindowSide = 720.0f / 900 * kFrameW;

Sprite Menu(const std::string& name) {
  return LoadSprite("Menu/" + name);
}

// The index counts from 0 and the name from 1: "Tyoshoku_Waku" with i = 1 and "_Result" gives
// "Tyoshoku_Waku02_Result". The fixed "0" keeps two digits only up to i = 8.
std::string Numbered(const char* name, int i, const char* suffix = "") {
  return std::string(name) + "0" + std::to_string(i + 1) + suffix;
}

// A frame's picture window.
Box Window() {
  return {kWindow, kWindow, kWindowSide, kWindowSide};
}

// Turns a tap into a call of op by name, with id as its int argument. The tab is looked up through
// the Ref on every tap, and nothing happens when that gives null.
void OnTapInt(eng::Object& o, eng::Behaviour& tab, std::string op, int id) {
  o.add<eng::Button>().on_click([ref = eng::Ref<eng::Behaviour>(&tab), op, id] {
    if (eng::Behaviour* t = ref.get()) t->call(op, eng::Arg(std::in_place_type<int>, id));
  });
}

void BuildChosyoku(eng::Object& root) {
  MenuTabChosyoku& tab = root.add<MenuTabChosyoku>();
  tab.flame_back = Menu("flame_back");
  tab.result_back_g = Menu("result_back_g");
  tab.result_back_p = Menu("result_back_p");
  tab.result_back_special = Menu("result_back_special");
  tab.result_g_win = Menu("result_g_win");
  tab.result_g_draw = Menu("result_g_draw");
  tab.result_g_lose = Menu("result_g_lose");
  tab.result_g_special = Menu("result_g_special");
  tab.result_p_win = Menu("result_p_win");
  tab.result_p_draw = Menu("result_p_draw");
  tab.result_p_lose = Menu("result_p_lose");
  tab.result_p_special = Menu("result_p_special");
  LoadVariants("Menu", "btn_hint", tab.Hint_Button_E, tab.Hint_Button_K, tab.Hint_Button_S,
               tab.Hint_Button_T);
  const Sprite hatena = Menu("hatena");
  const Sprite hint = Menu("btn_hint");
  for (int i = 0; i < MenuTabChosyoku::kFrames; ++i) {
    // Two columns 440 apart and rows 590 apart: i = 3 lands at x = 476, y = 680. Frames are 489
    // high, so 101 pixels stay free between rows for the name tag, which starts 44 above its
    // frame.
    const float x = 36 + (i % 2) * 440, y = 90 + (i / 2) * 590;
    eng::UiImage& frame =
        Image(root, Numbered("Tyoshoku_Waku", i), {x, y, kFrameW, kFrameH}, tab.flame_back);
    tab.Tyoshoku_Waku[i] = &frame;
    eng::UiImage& result =
        Image(frame.object(), Numbered("Tyoshoku_Waku", i, "_Result"), Window(), nullptr);
    // Ids passed to the tab count from 1, while its arrays count from 0.
    OnTapInt(result.object(), tab, "TapResult", i + 1);
    tab.Tyoshoku_Waku_Result[i] = &result;
    eng::UiImage& mark =
        Image(frame.object(), Numbered("Tyoshoku_Waku", i, "_Hatena"), Window(), hatena);
    // The mark covers the same window as the result, so it must let taps through to it.
    mark.raycast_target = false;
    tab.Tyoshoku_Waku_Hatena[i] = &mark;
    eng::UiImage& button =
        Image(frame.object(), Numbered("Tyoshoku_Waku", i, "_Button"), {60, 360, 280, 100}, hint);
    OnTapInt(button.object(), tab, "TapHint", i + 1);
    tab.Tyoshoku_Waku_Button[i] = &button;
    // Which breakfast the frame holds, on a tag over its top edge.
    eng::UiImage& name =
        Image(root, Numbered("Tyoshoku_Name", i), {x + 70, y - 44, 260, 76},
              LoadLocalizedSprite("Menu", "chosyoku_name_" + std::to_string(i + 1)));
    name.raycast_target = false;
  }
}

// Both menus share this layout; only the behaviour, the board and the top margin differ. The
// pieces are stored through a base class pointer, so one loop serves either tab.
void BuildHenshin(eng::Object& root, bool ex) {
  MenuTabHenshin* tab = nullptr;
  // The board of the challenge and noodle menu has its title at the top.
  float top = 40;
  if (ex) {
    MenuTabHenshin_Ex& tab_ex = root.add<MenuTabHenshin_Ex>();
    // Made before the frames so that it lies behind them.
    tab_ex.ContentsParent = &FullImage(root, "ContentsParent", Menu("album_board"));
    tab = &tab_ex;
    top = 130;
  } else {
    tab = &root.add<MenuTabHenshin>();
  }
  tab->henshin_no = Menu("henshin_no");
  tab->henshin_back = Menu("henshin_back");
  for (int i = 0; i < MenuTabHenshin::kPerPage; ++i) {
    const float x = 46 + (i % 2) * 420, y = top + (i / 2) * 510;
    eng::UiImage& frame =
        Image(root, Numbered("Henshin_Waku", i), {x, y, kFrameW, kFrameH}, tab->henshin_no);
    tab->Henshin_Waku[i] = &frame;
    eng::UiImage& look = Image(frame.object(), Numbered("Henshin_Img", i), Window(), nullptr);
    look.raycast_target = false;
    tab->Henshin_Img[i] = &look;
    eng::UiImage& button =
        Image(frame.object(), Numbered("Henshin_Button", i), {0, 0, kFrameW, kFrameH}, nullptr);
    // The clear picture spans the whole frame, so a tap anywhere on it counts, not just one on the
    // look's window.
    button.color = kInvisible;
    OnTapInt(button.object(), *tab, "TapCustom", i + 1);
    tab->Henshin_Button[i] = &button;
  }
  // Second row frames end at top + 510 + 489 = top + 999, so the arrows begin 31 pixels below
  // them: at 1070 in the plain menu and 1160 with the board, where they end at 1290, still inside
  // the 1300 high tray.
  const float arrows = top + 1030;
  tab->Henshin_Left = &ButtonImage(root, "Henshin_Left", {60, arrows, 130, 130}, Menu("arrow_left"),
                                   *tab, "HenshinLeft");
  tab->Henshin_Right = &ButtonImage(root, "Henshin_Right", {722, arrows, 130, 130},
                                    Menu("arrow_right"), *tab, "HenshinRight");
  eng::UiText& page = Label(root, "Henshin_Page", {256, arrows + 15, 400, 100}, 60, kInk);
  page.bold = true;
  tab->Henshin_Page = &page;
}

}  // namespace

eng::Prefab ItemsTabTemplate() {
  return {"TabItemObj", [](eng::Object& root) {
            FillParent(root);
            MenuTabItems& tab = root.add<MenuTabItems>();
            tab.ContentsParent = eng::Ref<eng::Object>(&FullElement(root, "ContentsParent"));
          }};
}

eng::Prefab ItemsTabTemplate_Ex() {
  return {"TabItemObj", [](eng::Object& root) {
            FillParent(root);
            MenuTabItems_Ex& tab = root.add<MenuTabItems_Ex>();
            // OnFilled picks a board by index, so this order must not change.
            tab.bgs = {Menu("items_board_main"), Menu("items_board_men"), Menu("items_board_boss")};
            // The grid goes under the board's title.
            tab.gridLeft = 14;
            tab.gridTop = 150;
            tab.ContentsParent = eng::Ref<eng::Object>(
                &Image(root, "ContentsParent", {0, 0, 912, 1300}, tab.bgs[0]).object());
            // The arrows hang from the root and not from ContentsParent, because each fill empties
            // ContentsParent and would take them with it.
            tab.LeftBtn = &ButtonImage(root, "LeftBtn", {30, 8, 110, 110}, Menu("arrow_left"), tab,
                                       "SelectLeft");
            tab.RightBtn = &ButtonImage(root, "RightBtn", {772, 8, 110, 110}, Menu("arrow_right"),
                                        tab, "SelectRight");
            // Both stay hidden until SetItems has chosen a list and knows whether there is another
            // to go to.
            tab.LeftBtn->object().set_active(false);
            tab.RightBtn->object().set_active(false);
          }};
}

eng::Prefab ChosyokuTabTemplate() {
  return {"TabChosyokuObj", [](eng::Object& root) {
            FillParent(root);
            BuildChosyoku(root);
          }};
}

eng::Prefab HenshinTabTemplate(bool ex) {
  // ex is captured by value, since the function runs at each spawn, after this call has returned.
  return {"TabHenshinObj", [ex](eng::Object& root) {
            FillParent(root);
            BuildHenshin(root, ex);
          }};
}

}  // namespace game
