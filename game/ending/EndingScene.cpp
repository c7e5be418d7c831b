/*
 * Builds the ending's object tree and hands its pieces to one EndingManager. The manager is made
 * first because the buttons take it, and the name of the method they call, when they are created.
 * The layers then follow from back to front: backdrop, page picture, tap target, words, result
 * panels, next view, hint; a later object lies over an earlier one, so the order of the calls is
 * part of the layout. Pictures that carry words are chosen by the device language here at build
 * time, except the other modes' page words, which are left to the manager.
 */
#include "game/ending/EndingScene.h"

#include <string>
#include "game/common/TaggedController.h"

#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "game/battle/ButtleHintView.h"
#include "game/battle/ButtleLoseView.h"
#include "game/common/LocalizeUtil.h"
#include "game/ending/EndingManager.h"
#include "game/shell/opening/FadeController.h"
#include "game/shell/title/ScreenParts.h"

namespace game {
namespace {

constexpr const char* kFolder = "Ending";

Sprite Picture(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

// The picture of the device's language by the suffix form.
Sprite InLanguage(const std::string& name) {
  return Picture(name + LangSuffix(CurrentLang()));
}

// The Japanese picture and, of its English, Korean, Simplified and
// Traditional variants, only the one the device will show.
void Five(const std::string& name, Sprite& j, Sprite& e, Sprite& k, Sprite& s, Sprite& t) {
  // CurrentLang() is the index into variants, so the array has to keep the order of Lang. Its
  // first slot is null because the Japanese picture is already in j. In Korean, for example, j and
  // k are loaded while e, s and t keep what they held.
  j = Picture(name);
  Sprite* variants[] = {nullptr, &e, &k, &s, &t};
  if (Sprite* v = variants[static_cast<int>(CurrentLang())]) *v = InLanguage(name);
}

// The words of a page: a picture that lets the tap through to the page.
eng::UiImage& Words(eng::Object& parent, const char* name, Box box, Sprite sprite = nullptr) {
  eng::UiImage& image = Image(parent, name, box, std::move(sprite));
  // The box is a frame to fit into, not a size to fill: a picture of other proportions keeps its
  // shape, so the language variants can share one box.
  image.preserve_aspect = true;
  image.raycast_target = false;
  return image;
}

// A won result of a mode without the main story's result picture: the
// panel is the whole result, hidden until it comes.
eng::Ref<eng::Object> WinPanel(eng::Object& parent, const char* name, const std::string& picture) {
  // The result is a bare picture with no buttons of its own, so a tap on it reaches the tap target
  // below.
  eng::UiImage& panel = Words(parent, name, {60, 170, 960, 1100}, InLanguage(picture));
  panel.object().set_active(false);
  return eng::Ref<eng::Object>(&panel.object());
}

// A lost result's panel: its words, the hint and the retry. The main story's
// sits under its result picture; the other modes' is the whole result.
eng::Ref<eng::Object> LosePanel(eng::Object& parent, EndingManager& m, const char* name,
                                const std::string& picture, bool main = false) {
  // End05_Result covers y 170 to 1030, so the main story's panel starts at 1040, just under it.
  // The other modes have no such picture and their panel starts at 170 itself.
  const Box box = main ? Box{60, 1040, 960, 600} : Box{60, 170, 960, 1480};
  eng::UiImage& panel = Words(parent, name, box, InLanguage(picture));
  // The view holds both buttons, so code that has the panel's reference alone can still reach
  // them.
  ButtleLoseView& view = panel.object().add<ButtleLoseView>();
  // Measured inside the panel, near its lower edge: 420 + 134 = 554 of 600 for the main story,
  // 1220 + 134 = 1354 of 1480 for the other modes.
  const float buttons = main ? 420 : 1220;
  view.HintBtn = &ButtonImage(panel.object(), "HintBtn", {40, buttons, 420, 134},
                              LoadSprite("Menu/col_hint"), m, "SelectReword");
  view.Retry = &ButtonImage(panel.object(), "Retry", {500, buttons, 420, 134},
                            LoadSprite("Result/retry"), m, "SelectRetry");
  // The buttons are children of the panel, so they hide and show with it.
  panel.object().set_active(false);
  return eng::Ref<eng::Object>(&panel.object());
}

// These pages are loaded under one name for every language, unlike the words laid over them.
void FaderPictures(FadeController& f) {
  f.ed01_g = Picture("ed01_g");
  f.ed01_p = Picture("ed01_p");
  f.ed02 = Picture("ed02");
  f.ed03 = Picture("ed03");
  f.ed04 = Picture("ed04");
  f.ed05_g = Picture("ed05_g");
  f.ed05_p = Picture("ed05_p");
  f.ed05_boss = Picture("ed05_boss");
  f.ok_ed01_g = Picture("ok_ed01_g");
  f.ok_ed01_p = Picture("ok_ed01_p");
  f.ex_ed01_g = Picture("ex_ed01_g");
  f.ex_ed01_p = Picture("ex_ed01_p");
  f.ex_ed02_g = Picture("ex_ed02_g");
  f.ex_ed02_p = Picture("ex_ed02_p");
  f.ex_ed03_g = Picture("ex_ed03_g");
  f.ex_ed03_p = Picture("ex_ed03_p");
  f.ex_ed04 = Picture("ex_ed04");
}

void Messages(EndingManager& m) {
  Five("msg_ed01_g", m.Ed01_g_J, m.Ed01_g_E, m.Ed01_g_K, m.Ed01_g_S, m.Ed01_g_T);
  Five("msg_ed01_p", m.Ed01_p_J, m.Ed01_p_E, m.Ed01_p_K, m.Ed01_p_S, m.Ed01_p_T);
  Five("msg_ed02_g", m.Ed02_g_J, m.Ed02_g_E, m.Ed02_g_K, m.Ed02_g_S, m.Ed02_g_T);
  Five("msg_ed02_p", m.Ed02_p_J, m.Ed02_p_E, m.Ed02_p_K, m.Ed02_p_S, m.Ed02_p_T);
  Five("msg_ed04", m.Ed04_J, m.Ed04_E, m.Ed04_K, m.Ed04_S, m.Ed04_T);
  // Five needs somewhere to put the Japanese picture, but the manager has no field for these two:
  // BuildEndingScene puts the Japanese pictures straight on the images, and they stay there unless
  // replaced.
  Sprite unused;
  Five("end_03_text01", unused, m.Ed03_01_E, m.Ed03_01_K, m.Ed03_01_S, m.Ed03_01_T);
  Five("end_03_text02", unused, m.Ed03_02_E, m.Ed03_02_K, m.Ed03_02_S, m.Ed03_02_T);
  // The manager finds their other languages by name.
  m.OK_Ed01_g = Picture("msg_ok_ed01_g");
  m.OK_Ed01_p = Picture("msg_ok_ed01_p");
  m.OK_Ed02_g = Picture("msg_ok_ed02_g");
  m.OK_Ed02_p = Picture("msg_ok_ed02_p");
  m.EX01_Ed01_p = Picture("msg_ex01_ed01_p");
  m.EX01_Ed01_last = Picture("msg_ex01_ed01_last");
  m.EX01_Ed02_g = Picture("msg_ex01_ed02_g");
  m.EX01_Ed02_p = Picture("msg_ex01_ed02_p");
  m.EX02_Ed02_g = Picture("msg_ex02_ed02_g");
  m.EX02_Ed02_p = Picture("msg_ex02_ed02_p");
  m.EX03_Ed02_g = Picture("msg_ex03_ed02_g");
  m.EX03_Ed02_p = Picture("msg_ex03_ed02_p");
  m.EX03_Ed03_last = Picture("msg_ex03_ed03_last");
}

void ResultPanels(eng::Object& screen, EndingManager& m) {
  // Made without a picture; the six loaded below are the choices for it, by side and outcome.
  m.End05_Result = &Words(screen, "End05_Result", {90, 170, 900, 860});
  for (auto [field, name] : {std::pair{&m.end_05_g_win, "end_05_g_win"},
                             {&m.end_05_g_lose, "end_05_g_lose"},
                             {&m.end_05_g_draw, "end_05_g_draw"},
                             {&m.end_05_p_win, "end_05_p_win"},
                             {&m.end_05_p_lose, "end_05_p_lose"},
                             {&m.end_05_p_draw, "end_05_p_draw"}})
    *field = InLanguage(name);
  // The main story gets lose panels alone, because its wins and draws have pictures among the six
  // above.
  m.End05_Result_G_L = LosePanel(screen, m, "End05_Result_G_L", "result_g_l", true);
  m.End05_Result_P_L = LosePanel(screen, m, "End05_Result_P_L", "result_p_l", true);
  m.End05_Result_OK_G_W = WinPanel(screen, "End05_Result_OK_G_W", "result_ok_g_w");
  m.End05_Result_OK_G_L = LosePanel(screen, m, "End05_Result_OK_G_L", "result_ok_g_l");
  m.End05_Result_OK_P_W = WinPanel(screen, "End05_Result_OK_P_W", "result_ok_p_w");
  m.End05_Result_OK_P_L = LosePanel(screen, m, "End05_Result_OK_P_L", "result_ok_p_l");
  struct Noodle {
    eng::Ref<eng::Object>*gw, *gl, *pw, *pl;
  };
  // The order in each row must be that of the struct's fields: rice won, rice lost, bread won,
  // bread lost. A swapped pair would compile and show the wrong result.
  const Noodle noodle[] = {{&m.End05_Result_EX01_G_W, &m.End05_Result_EX01_G_L,
                            &m.End05_Result_EX01_P_W, &m.End05_Result_EX01_P_L},
                           {&m.End05_Result_EX02_G_W, &m.End05_Result_EX02_G_L,
                            &m.End05_Result_EX02_P_W, &m.End05_Result_EX02_P_L},
                           {&m.End05_Result_EX03_G_W, &m.End05_Result_EX03_G_L,
                            &m.End05_Result_EX03_P_W, &m.End05_Result_EX03_P_L}};
  for (int i = 0; i < 3; ++i) {
    // Object and picture names are built from the same number: i = 0 gives "End05_Result_EX01_G_W"
    // with the picture "result_ex01_g_w".
    const std::string ex = "EX0" + std::to_string(i + 1);
    const std::string pic = "result_ex0" + std::to_string(i + 1);
    *noodle[i].gw = WinPanel(screen, ("End05_Result_" + ex + "_G_W").c_str(), pic + "_g_w");
    *noodle[i].gl = LosePanel(screen, m, ("End05_Result_" + ex + "_G_L").c_str(), pic + "_g_l");
    *noodle[i].pw = WinPanel(screen, ("End05_Result_" + ex + "_P_W").c_str(), pic + "_p_w");
    *noodle[i].pl = LosePanel(screen, m, ("End05_Result_" + ex + "_P_L").c_str(), pic + "_p_l");
  }
  m.End05_Result_EXLB_W = WinPanel(screen, "End05_Result_EXLB_W", "result_exlb_w");
  m.End05_Result_EXLB_L = LosePanel(screen, m, "End05_Result_EXLB_L", "result_exlb_l");
  // Built with WinPanel despite the L in their names: they are plain pictures, without the hint
  // and retry buttons.
  m.End05_Result_EXLB_L_Gohan =
      WinPanel(screen, "End05_Result_EXLB_L_Gohan", "result_exlb_release_g");
  m.End05_Result_EXLB_L_Pan = WinPanel(screen, "End05_Result_EXLB_L_Pan", "result_exlb_release_p");

  m.win_img = InLanguage("stamp_win");
  m.lose_img = InLanguage("stamp_lose");
  m.draw_img = InLanguage("stamp_draw");
  // Covers x 720 to 1040 and y 690 to 1010, the lower right corner of the result picture. It is
  // made after the panels so that it lies over them.
  eng::UiImage& stamp = Words(screen, "ResultAnim", {720, 690, 320, 320});
  stamp.object().set_active(false);
  m.ResultAnim = &stamp;
}

void NextViews(eng::Object& screen, EndingManager& m) {
  eng::UiImage& view = FullImage(screen, "NextView", nullptr);
  m.NextView = &view;
  m.NextViewChara = &Words(view.object(), "NextViewChara", {190, 330, 700, 700});
  m.NextViewTxt = &Words(view.object(), "NextViewTxt", {60, 1080, 960, 400});
  // Both buttons take the same box, so just one of them may be active at a time; the view starts
  // with NextBtn01.
  m.NextBtn01 = &ButtonImage(view.object(), "NextBtn01", {290, 1520, 500, 170}, Picture("btn_next"),
                             m, "SelectNext");
  m.NextBtn02 = &ButtonImage(view.object(), "NextBtn02", {290, 1520, 500, 170},
                             Picture("btn_next02"), m, "SelectNext02");
  m.NextBtn02->object().set_active(false);
  view.object().set_active(false);

  // Over the view: the flash it changes under.
  eng::UiImage& mask = FullImage(screen, "NextViewMask", nullptr);
  mask.color = {1, 0.98f, 0.94f, 1};
  // The mask is a sibling of the view, not a child, and has its own group, so it can fade while
  // the view beneath stays opaque.
  m.NextViewMask = &mask.object().add<eng::CanvasGroup>();
  mask.object().set_active(false);
}

void HintView(eng::Object& screen, EndingManager& m) {
  // Over everything, and the page under it takes no tap while it is up.
  eng::UiImage& shade = FullImage(screen, "hintView", nullptr);
  shade.color = {0.29f, 0.16f, 0.10f, 0.6f};
  ButtleHintView& view = shade.object().add<ButtleHintView>();
  // Slot 0 is empty, so the pictures sit at 1 to 4; adding one at the front would shift the rest.
  view.hintsp = {nullptr, LoadSprite("Buttle/hint_main"), LoadSprite("Buttle/hint_men"),
                 LoadSprite("Buttle/hint_boss"), LoadSprite("Buttle/hint_omake")};
  view.HintImg = &Words(shade.object(), "HintImg", {90, 640, 900, 420});
  ButtonImage(shade.object(), "CloseHintButton", {290, 1110, 500, 160},
              LoadLocalizedSprite("Menu", "btn_close"), m, "CloseHint");
  shade.object().set_active(false);
  m.hintView = &view;
}

}  // namespace

void BuildEndingScene(eng::World& world) {
  // The ad service reports the hint video to this tag.
  EndingManager& m =
      AddTaggedController<EndingManager>(world, "EndingManager", EndingManager::kTag);

  eng::Object& screen = MakeScreenRoot(world, "EndingCanvas");
  // What shows while a page is faded out.
  FullImage(screen, "Backdrop", nullptr).color = {0.29f, 0.16f, 0.10f, 1};
  eng::UiImage& page = FullImage(screen, "EndingImg", nullptr);
  // The fader sits on the same object that EndingImg refers to, so fader and manager work on one
  // picture.
  FadeController& fader = page.object().add<FadeController>();
  fader.isEnding = true;
  FaderPictures(fader);
  m.EndingImg = &page;

  // The whole page is the tap target; the words over it let the tap through.
  ButtonImage(screen, "TapScreen", {0, 0, 1080, 1920}, nullptr, m, "TapScreen").color = {1, 1, 1,
                                                                                         0};
  // Everything from here on lies above the tap target. A new picture has to be made with Words, or
  // turn its raycast target off, or it will swallow the taps that turn the page.
  Messages(m);
  m.MessageImg01 = &Words(screen, "MessageImg01", {60, 1330, 960, 400});
  // The frame is made before its words so that it lies behind them, and it stands out by 20 on
  // each side: 40 against 60 at the left, 1040 against 1020 at the right.
  m.MessageImg02_Flame =
      &Words(screen, "MessageImg02_Flame", {40, 160, 1000, 440}, Picture("msg_frame"));
  m.MessageImg02 = &Words(screen, "MessageImg02", {60, 180, 960, 400});
  m.CustomChara = &Words(screen, "CustomChara", {190, 640, 700, 700});

  m.end_03_anim = &Words(screen, "end_03_anim", {0, 480, 1080, 960}, Picture("end_03_anim"));
  m.end_03_text01 = &Words(screen, "end_03_text01", {60, 170, 620, 340}, Picture("end_03_text01"));
  m.end_03_text02 =
      &Words(screen, "end_03_text02", {340, 1400, 700, 360}, Picture("end_03_text02"));
  m.end_04 = &Words(screen, "end_04", {60, 760, 960, 400});

  ResultPanels(screen, m);
  // Calls the same method as a tap on the page. Being made before the next view and the hint, it
  // is covered by them.
  m.StartButton =
      &ButtonImage(screen, "StartButton", {24, 20, 130, 130}, Picture("btn_tap"), m, "TapScreen")
           .object();
  NextViews(screen, m);
  HintView(screen, m);
}

}  // namespace game
