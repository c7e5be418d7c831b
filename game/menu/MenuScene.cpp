#include "game/menu/MenuScene.h"

#include <string>
#include "game/common/TaggedController.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "game/menu/MenuManager_Ex.h"
#include "game/menu/MenuTabTemplates.h"
#include "game/shell/title/ScreenParts.h"

namespace game {
namespace {

constexpr const char* kFolder = "Menu";
constexpr eng::Color kInk{0x4A / 255.0f, 0x2A / 255.0f, 0x1A / 255.0f, 1};
// Where every tab lies: over the cream tray of the background.
constexpr Box kTabArea{84, 400, 912, 1300};

Sprite Picture(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

// The Japanese picture and its four variants, in the order J, E, K, S, T.
void LoadFive(const std::string& name, Sprite& j, Sprite& e, Sprite& k, Sprite& s, Sprite& t) {
  j = Picture(name);
  LoadVariants(kFolder, name, e, k, s, t);
}

// A button whose operation takes an argument.
void OnTap(eng::UiImage& image, MenuManager& m, void (MenuManager::*op)(bool), bool arg) {
  image.object().add<eng::Button>().on_click([ref = eng::Ref<MenuManager>(&m), op, arg] {
    if (MenuManager* menu = ref.get()) (menu->*op)(arg);
  });
}

// A tab name: a button that stays hidden until MenuInit gives it its language.
eng::Ref<eng::UiImage> TabName(eng::Object& ui, const char* name, float x, MenuManager& m,
                               const char* op) {
  eng::UiImage& tab = ButtonImage(ui, name, {x, 240, 310, 110}, nullptr, m, op);
  tab.object().set_active(false);
  return &tab;
}

// Everything but the second tab and the hint layer, which differ by menu;
// gives the second tab's place.
eng::Object& BuildFrame(eng::World& world, MenuManager& m, const char* second_tab,
                        const char* second_op, const char* second_parent, bool ex) {
  eng::Object& screen = MakeScreenRoot(world, "MenuCanvas");
  m.Back_gohan = Picture("back_gohan");
  m.Back_pan = Picture("back_pan");
  m.BackGround = &FullImage(screen, "BackGround", m.Back_gohan);

  eng::Object& ui = FullElement(screen, "CanvasUI");
  m.CanvasUI = eng::Ref<eng::Object>(&ui);
  // Back sits at the top: the banner ad covers the foot of the screen.
  m.BackButton = &ButtonImage(ui, "BackButton", {30, 45, 160, 160}, Picture("btn_back"), m,
                              "PushBackSelectButton");
  LoadFive("title", m.TitleImg_J, m.TitleImg_E, m.TitleImg_K, m.TitleImg_S, m.TitleImg_T);
  m.TitleImg = &Image(ui, "TitleImg", {200, 45, 670, 160}, nullptr);
  m.TitleImg->object().set_active(false);  // until MenuInit gives it its language
  m.icon_gohan = Picture("icon_gohan");
  m.icon_pan = Picture("icon_pan");
  m.ChangeButton =
      &ButtonImage(ui, "ChangeButton", {880, 40, 170, 170}, m.icon_pan, m, "ChangeType");
  m.ChangeLabel = &Label(ui, "ChangeLabel", {860, 200, 210, 40}, 32, kInk);
  m.ChangeLabel->bold = true;

  LoadFive("tab_items", m.TabName_I_J, m.TabName_I_E, m.TabName_I_K, m.TabName_I_S, m.TabName_I_T);
  LoadFive(second_tab, m.TabName_C_J, m.TabName_C_E, m.TabName_C_K, m.TabName_C_S, m.TabName_C_T);
  LoadFive("tab_henshin", m.TabName_H_J, m.TabName_H_E, m.TabName_H_K, m.TabName_H_S,
           m.TabName_H_T);
  m.TabName_I = TabName(ui, "TabName_I", 55, m, "SelectItem");
  m.TabName_C = TabName(ui, "TabName_C", 385, m, second_op);
  m.TabName_H = TabName(ui, "TabName_H", 715, m, "SelectHenshin");

  // The tabs' places; each tab is made from its template when first opened.
  m.TabParent_Item = eng::Ref<eng::Object>(&Element(ui, "TabParent_Item", kTabArea));
  m.TabItemTemplate = ex ? ItemsTabTemplate_Ex() : ItemsTabTemplate();
  eng::Object& second = Element(ui, second_parent, kTabArea);
  m.TabPrent_Henshin = eng::Ref<eng::Object>(&Element(ui, "TabPrent_Henshin", kTabArea));
  m.TabHenshinTemplate = HenshinTabTemplate(ex);

  // The enlarged view, over the tabs and the buttons.
  m.KakudaiItemBack = Picture("kakudai");
  eng::UiImage& kakudai = Image(screen, "KakudaiImg", {90, 380, 900, 1100}, m.KakudaiItemBack);
  m.KakudaiImg = &kakudai;
  eng::UiImage& content =
      Image(kakudai.object(), "KakudaiImgContents", {150, 140, 600, 600}, nullptr);
  content.preserve_aspect = true;
  content.raycast_target = false;
  m.KakudaiImgContents = &content;
  eng::UiText& name = Label(kakudai.object(), "KakudaiName", {90, 760, 720, 130}, 56, kInk);
  name.bold = true;
  m.KakudaiName = &name;
  OnTap(Image(kakudai.object(), "KakudaiCloseButton", {280, 920, 340, 120},
              LoadLocalizedSprite(kFolder, "btn_close")),
        m, &MenuManager::Kakudai_Close, true);
  kakudai.object().set_active(false);
  return second;
}

}  // namespace

void BuildMenuScene(eng::World& world) {
  MenuManager& m = AddTaggedController<MenuManager>(world, "MenuManager", MenuManager::kTag);
  m.TabParent_Chosyoku = eng::Ref<eng::Object>(
      &BuildFrame(world, m, "tab_chosyoku", "SelectTyoshoku", "TabParent_Chosyoku", false));
  m.TabChosyokuTemplate = ChosyokuTabTemplate();

  // The hint layer, in place of the menu layer once a video has been watched.
  eng::Object& hint = FullElement(*m.BackGround->object().parent(), "CanvasHint");
  m.CanvasHint = eng::Ref<eng::Object>(&hint);
  m.HintImg = &Image(hint, "HintImg", {90, 380, 900, 1100}, Picture("hint_panel"));
  LoadVariants(kFolder, "hint_panel", m.HintImg_E, m.HintImg_K, m.HintImg_S, m.HintImg_T);
  m.HintText = &Image(m.HintImg->object(), "HintText", {70, 280, 760, 520}, nullptr);
  m.HintText->raycast_target = false;
  LoadFive("hint_win", m.HintText_Win, m.HintText_Win_E, m.HintText_Win_K, m.HintText_Win_S,
           m.HintText_Win_T);
  LoadFive("hint_draw", m.HintText_Draw, m.HintText_Draw_E, m.HintText_Draw_K, m.HintText_Draw_S,
           m.HintText_Draw_T);
  LoadFive("hint_lose", m.HintText_Lose, m.HintText_Lose_E, m.HintText_Lose_K, m.HintText_Lose_S,
           m.HintText_Lose_T);
  LoadFive("hint_challenge", m.HintText_Callenge, m.HintText_Callenge_E, m.HintText_Callenge_K,
           m.HintText_Callenge_S, m.HintText_Callenge_T);
  ButtonImage(m.HintImg->object(), "HintCloseButton", {280, 920, 340, 120},
              LoadLocalizedSprite(kFolder, "btn_close"), m, "HintClose");
  hint.set_active(false);
}

void BuildMenuScene_Ex(eng::World& world) {
  // The ad service reports a hint video to this tag in either menu.
  MenuManager_Ex& m =
      AddTaggedController<MenuManager_Ex>(world, "MenuManager_Ex", MenuManager::kTag);
  m.TabParent_Zukan = eng::Ref<eng::Object>(
      &BuildFrame(world, m, "tab_zukan", "SelectZukan", "TabParent_Zukan", true));
  m.TabZukanTemplate = ZukanTabTemplate();
}

}  // namespace game
