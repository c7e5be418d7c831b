/*
 * Runs the pages after a battle as a timed state machine: two message pages, the face-off, one
 * more picture and the result. Ending() fades a page in or out depending on FinishFadeIn;
 * FinishFade() closes the fade and, after a fade-out, brings in the next page. isProcessing holds
 * taps off while a step is under way. After the last page GoNext() loads a scene or opens the next
 * view, whose pictures change behind a mask. A win over the third noodle opponent can replay the
 * pages from the face-off with isLastBossRelease set.
 */
#include "game/ending/EndingManager.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/battle/ButtleHintView.h"
#include "game/battle/ButtleLoseView.h"
#include "game/common/AdManager.h"
#include "game/common/CustomLookFile.h"
#include "game/common/GameContext.h"
#include "game/common/LocalizeUtil.h"
#include "game/common/MainController.h"
#include "game/common/SetActive.h"
#include "game/common/Util.h"
#include "game/shell/opening/FadeController.h"

namespace game {
namespace {

using M = MainController;

constexpr const char* kFolder = "Ending/";

void SetPicture(const eng::Ref<eng::UiImage>& image, const Sprite& sprite) {
  if (eng::UiImage* i = image.get()) i->picture = sprite;
}

void SetColour(const eng::Ref<eng::UiImage>& image, eng::Color colour) {
  if (eng::UiImage* i = image.get()) i->color = colour;
}

}  // namespace

// The invoke() calls below use several of these names as text, so a name changed here has to
// change there too. RewardFinish arrives as an int; any non-zero value counts as success.
EndingManager::EndingManager() {
  expose("TapScreen", [this] { TapScreen(); });
  expose("SelectNext", [this] { SelectNext(); });
  expose("SelectNext02", [this] { SelectNext02(); });
  expose("SelectRetry", [this] { SelectRetry(); });
  expose("SelectReword", [this] { SelectReword(); });
  expose("CloseHint", [this] { CloseHint(); });
  expose_int("RewardFinish", [this](int success) { RewardFinish(success != 0); });
  expose("Ending", [this] { Ending(); });
  expose("FinishFade", [this] { FinishFade(); });
  expose("Iza", [this] { Iza(); });
  expose("Shoubu", [this] { Shoubu(); });
  expose("setFade", [this] { setFade(); });
  expose("ShowResult", [this] { ShowResult(); });
}

// ---- which ending ---------------------------------------------------------

EndingManager::Mode EndingManager::CurrentMode() {
  // Noodle mode is asked first, so the challenge flag has no effect within it and the boss flag
  // has none outside it.
  if (M::isModeMen()) return M::isModeBoss() ? Mode::LastBoss : Mode::Noodle;
  return M::isModeOmake() ? Mode::Challenge : Mode::Main;
}

int EndingManager::Opponent() {
  // Any stage but 1 and 2 counts as the third opponent, so 0 or 5 also gives 3.
  return M::selectStage == 1 || M::selectStage == 2 ? M::selectStage : 3;
}

FadeController* EndingManager::Fader() const {
  eng::UiImage* image = EndingImg.get();
  return image ? image->object().get<FadeController>() : nullptr;
}

Sprite EndingManager::Localized(const Sprite& japanese) {
  const Lang lang = CurrentLang();
  // For Japanese the given picture is used as it is; another language loads the file of the same
  // name plus its suffix.
  if (!japanese || lang == Lang::J) return japanese;
  return LoadSprite(std::string(kFolder) + japanese->name + LangSuffix(lang));
}

Sprite EndingManager::EndingPicture(const char* name) {
  return LoadSprite(std::string(kFolder) + name);
}

Sprite EndingManager::LocalizedPicture(const char* name) {
  return LoadSprite(std::string(kFolder) + name + LangSuffix(CurrentLang()));
}

// ---- start and frames -------------------------------------------------------

void EndingManager::start() {
  PageNo = 0;
  for (const auto* image : {&end_04, &MessageImg01, &MessageImg02, &MessageImg02_Flame,
                            &end_03_anim, &end_03_text01, &end_03_text02, &CustomChara,
                            &End05_Result})
    SetActive(*image, false);
  Result_type = M::ending_type;
  if (FadeController* fader = Fader()) {
    fader->SetZeroAlfa();
    fader->isFadeIn = false;
    fader->isFadeOut = false;
  }
  SoundManager = eng::Ref<game::SoundManager>(FindSound());
  if (SoundManager) SoundManager->StopBGM();
  invoke("Ending", 0.5);
  // Both Chinese share the simplified button: its one word is written alike in both.
  if (eng::UiImage* next = NextBtn01.get(); next && next->picture) {
    const Lang lang = CurrentLang();
    if (lang != Lang::J)
      next->picture = LoadSprite(std::string(kFolder) + (lang == Lang::T ? "s_" : LangPrefix(lang)) +
                                 next->picture->name);
  }
}

void EndingManager::update() {
  if (isEnd03FadeOut) StartFadeOut();
  // The overlays of pages 1 and 4 take on EndingImg's colour, alpha included, so they come in
  // together with the page behind them. The face-off fades by its own alfa instead.
  if (PageNo == 1) {
    CopyColour(CustomChara);
    CopyColour(MessageImg02);
    CopyColour(MessageImg02_Flame);
  } else if (PageNo == 4) {
    CopyColour(End05_Result);
  }
}

void EndingManager::CopyColour(const eng::Ref<eng::UiImage>& image) {
  if (const eng::UiImage* back = EndingImg.get()) SetColour(image, back->color);
}

// ---- the page machine -------------------------------------------------------

void EndingManager::Ending() {
  FadeController* fader = Fader();
  if (!fader) return;
  // Reached from FinishFade() once the last page has faded out. isProcessing is left set, so taps
  // turn no page while the next scene loads or the next view is up.
  if (PageNo >= kLastPage) {
    isProcessing = true;
    GoNext();
    return;
  }
  // The page comes in: overlays are set up first, the background gets sprite PageNo + 1 (page 0
  // asks for sprite 1), and alpha starts from zero. FinishFade() then leaves the page waiting for
  // a tap.
  if (!FinishFadeIn && !fader->isFadeIn && !isProcessing) {
    isProcessing = true;
    ShowPage();
    fader->ChangeSprite(PageNo + 1);
    fader->SetZeroAlfa();
    fader->isFadeIn = true;
    // The face-off and the result keep their own time.
    if (PageNo != 2 && PageNo != 4) invoke("FinishFade", 1.0);
  } else if (FinishFadeIn && !fader->isFadeOut && !isProcessing) {
    isProcessing = true;
    fader->isFadeOut = true;
    // LeavePage() goes by PageNo, so it has to run before the count goes up: leaving page 2 hides
    // the face-off, and then PageNo becomes 3.
    LeavePage();
    ++PageNo;
    invoke("FinishFade", 1.0);
  }
}

void EndingManager::FinishFade() {
  // Cleared before Ending() is called, which would otherwise do nothing. When page 1 has faded
  // out, PageNo is already 2, FinishFadeIn drops to false and Ending() shows the face-off at once.
  isProcessing = false;
  if (FinishFadeIn) {
    // The page has faded out: the next one comes in without waiting for a tap.
    FinishFadeIn = false;
    Ending();
  } else {
    FinishFadeIn = true;
  }
}

void EndingManager::TapScreen() {
  const FadeController* fader = Fader();
  // Nor is the page turned under a hint video.
  if ((fader && fader->Busy()) || isProcessing || isRewardPlaying) return;
  PlaySE(1);
  Ending();
}

// Sets up a page's overlays and sound, while Ending() handles the background and the fade. A
// number outside 0 to 4 changes nothing.
void EndingManager::ShowPage() {
  switch (PageNo) {
    case 0:
      PlaySE(37);
      SetPicture(MessageImg01, Page0Message());
      SetActive(MessageImg01, true);
      break;
    case 1:
      SetActive(MessageImg01, false);
      SetPicture(MessageImg02, Page1Message());
      ShowCustom();
      for (const auto* image : {&CustomChara, &MessageImg02, &MessageImg02_Flame}) {
        // Made transparent before they are switched on, or they could flash up at full strength
        // before update() first copies the page's colour.
        SetColour(*image, {1, 1, 1, 0});
        // A look that could not be read stays away; the words come all the same.
        if (image != &CustomChara || (CustomChara && CustomChara->picture))
          SetActive(*image, true);
      }
      PlaySE(38);
      break;
    case 2:
      SetActive(StartButton, false);
      SetActive(end_03_anim, true);
      PlaySE(39);
      // Starts the face-off's chain: Iza() at 1.5 s, Shoubu() at 2.5 s, setFade() and FinishFade()
      // at 4.0 s. Ending() sets no FinishFade for this page, so isProcessing holds taps off until
      // then.
      invoke("Iza", 1.5);
      break;
    case 3:
      PlaySE(40);
      SetPicture(end_04, PickLang(Ed04_J, Ed04_E, Ed04_K, Ed04_S, Ed04_T));
      SetActive(end_04, true);
      break;
    case 4: {
      SetColour(End05_Result, {1, 1, 1, 0});
      const Mode mode = CurrentMode();
      // The single result picture belongs to the main mode; the other modes and the boss's release
      // have their panels alone. A Result_type other than 1 or 2 counts as a loss.
      if (mode == Mode::Main && !isLastBossRelease) {
        const bool gohan = M::isModeGohan();
        if (Result_type == 1)
          SetPicture(End05_Result, gohan ? end_05_g_win : end_05_p_win);
        else if (Result_type == 2)
          SetPicture(End05_Result, gohan ? end_05_g_draw : end_05_p_draw);
        else
          SetPicture(End05_Result, gohan ? end_05_g_lose : end_05_p_lose);
        SetActive(End05_Result, true);
      }
      const eng::Ref<eng::Object> panel = ResultPanel();
      SetActive(panel, true);
      if (ResultPanelLost()) FillLosePanel(panel);
      PlaySE(41);
      // The stamp falls at 1.5 s, a second before FinishFade() lets a tap turn the page.
      invoke("FinishFade", 2.5);
      invoke("ShowResult", 1.5);
      break;
    }
    default:
      break;
  }
}

void EndingManager::LeavePage() {
  switch (PageNo) {
    case 0:
      SetActive(MessageImg01, false);
      break;
    case 1:
      SetActive(CustomChara, false);
      SetActive(MessageImg02, false);
      SetActive(MessageImg02_Flame, false);
      break;
    case 2:
      SetActive(StartButton, true);
      SetActive(end_03_anim, false);
      SetActive(end_03_text01, false);
      SetActive(end_03_text02, false);
      break;
    case 3:
      SetActive(end_04, false);
      break;
    case 4:
      HideResultPanels();
      SetActive(ResultAnim, false);
      SetActive(End05_Result, false);
      break;
    default:
      break;
  }
}

Sprite EndingManager::Page0Message() const {
  const bool gohan = M::isModeGohan();
  switch (CurrentMode()) {
    case Mode::Main:
      return gohan ? PickLang(Ed01_g_J, Ed01_g_E, Ed01_g_K, Ed01_g_S, Ed01_g_T)
                   : PickLang(Ed01_p_J, Ed01_p_E, Ed01_p_K, Ed01_p_S, Ed01_p_T);
    case Mode::Challenge:
      return Localized(gohan ? OK_Ed01_g : OK_Ed01_p);
    case Mode::Noodle:
      // Ramen shares its first message with the rice side of the challenge mode; the other noodle
      // side has one picture for all three opponents.
      return Localized(M::isModeRamen() ? OK_Ed01_g : EX01_Ed01_p);
    case Mode::LastBoss:
      return Localized(EX01_Ed01_last);
  }
  return nullptr;
}

Sprite EndingManager::Page1Message() const {
  const bool gohan = M::isModeGohan();
  switch (CurrentMode()) {
    case Mode::Main:
      return gohan ? PickLang(Ed02_g_J, Ed02_g_E, Ed02_g_K, Ed02_g_S, Ed02_g_T)
                   : PickLang(Ed02_p_J, Ed02_p_E, Ed02_p_K, Ed02_p_S, Ed02_p_T);
    case Mode::Challenge:
      return Localized(gohan ? OK_Ed02_g : OK_Ed02_p);
    case Mode::Noodle: {
      const bool ramen = M::isModeRamen();
      if (M::selectStage == 1) return Localized(ramen ? EX01_Ed02_g : EX01_Ed02_p);
      if (M::selectStage == 2) return Localized(ramen ? EX02_Ed02_g : EX02_Ed02_p);
      return Localized(ramen ? EX03_Ed02_g : EX03_Ed02_p);
    }
    case Mode::LastBoss:
      return Localized(EX03_Ed03_last);
  }
  return nullptr;
}

// ---- the face-off -----------------------------------------------------------

void EndingManager::Iza() {
  switch (CurrentLang()) {
    case Lang::E:
      SetPicture(end_03_text01, Ed03_01_E);
      SetPicture(end_03_text02, Ed03_02_E);
      break;
    case Lang::K:
      SetPicture(end_03_text01, Ed03_01_K);
      SetPicture(end_03_text02, Ed03_02_K);
      break;
    case Lang::S:
      SetPicture(end_03_text01, Ed03_01_S);
      SetPicture(end_03_text02, Ed03_02_S);
      break;
    case Lang::T:
      SetPicture(end_03_text01, Ed03_01_T);
      SetPicture(end_03_text02, Ed03_02_T);
      break;
    // Nothing is set for Japanese, so the two texts keep the pictures they already have.
    case Lang::J:
      break;
  }
  SetActive(end_03_text01, true);
  invoke("Shoubu", 1.0);
}

void EndingManager::Shoubu() {
  SetActive(end_03_text02, true);
  alfa = end_03_anim ? end_03_anim->color.a : 1;
  // Both calls fall due together. FinishFade() has to mark the page as in before StartFadeOut()
  // reaches zero, or the Ending() called there would do nothing and the face-off would stay up.
  invoke("setFade", 1.5);
  invoke("FinishFade", 1.5);
}

void EndingManager::setFade() {
  isEnd03FadeOut = true;
}

void EndingManager::StartFadeOut() {
  // One step per update, not per second, so the length of the fade follows the frame rate. With a
  // fadeSpeed of 0.25, an alfa of 1 would be gone after four updates.
  alfa -= fadeSpeed;
  SetAlpha();
  if (alfa <= 0) {
    isEnd03FadeOut = false;
    // The face-off leaves by itself, without a tap.
    Ending();
  }
}

void EndingManager::SetAlpha() {
  for (const auto* image : {&end_03_anim, &end_03_text01, &end_03_text02})
    SetColour(*image, {1, 1, 1, alfa});
}

// ---- the custom look --------------------------------------------------------

void EndingManager::ShowCustom() {
  eng::UiImage* image = CustomChara.get();
  if (!image) return;
  const Mode mode = CurrentMode();
  // Against the last boss the look comes from the rice side, whichever side is set; the noodle
  // battles go by ramen or not, the other modes by rice or bread.
  const bool gohan = mode == Mode::LastBoss || (mode == Mode::Noodle ? M::isModeRamen()
                                                                      : M::isModeGohan());
  // The look the battle has just kept is the side's newest. One that cannot
  // be read leaves the image without a picture, and page 1 goes on without it.
  image->picture = CustomLookFile::Load(gohan, CustomLookFile::Count(gohan));
}

// ---- the result -------------------------------------------------------------

eng::Ref<eng::Object> EndingManager::ResultPanel() const {
  const bool won = Won();
  // Asked before the mode, which is still noodle during the release and would give the third
  // opponent's panel.
  if (isLastBossRelease) return M::isModeRamen() ? End05_Result_EXLB_L_Gohan : End05_Result_EXLB_L_Pan;
  switch (CurrentMode()) {
    case Mode::LastBoss:
      return won ? End05_Result_EXLB_W : End05_Result_EXLB_L;
    case Mode::Noodle: {
      const bool ramen = M::isModeRamen();
      switch (Opponent()) {
        case 1:
          return ramen ? (won ? End05_Result_EX01_G_W : End05_Result_EX01_G_L)
                       : (won ? End05_Result_EX01_P_W : End05_Result_EX01_P_L);
        case 2:
          return ramen ? (won ? End05_Result_EX02_G_W : End05_Result_EX02_G_L)
                       : (won ? End05_Result_EX02_P_W : End05_Result_EX02_P_L);
        default:
          return ramen ? (won ? End05_Result_EX03_G_W : End05_Result_EX03_G_L)
                       : (won ? End05_Result_EX03_P_W : End05_Result_EX03_P_L);
      }
    }
    case Mode::Challenge:
      return M::isModeGohan() ? (won ? End05_Result_OK_G_W : End05_Result_OK_G_L)
                              : (won ? End05_Result_OK_P_W : End05_Result_OK_P_L);
    case Mode::Main:
      if (Result_type == 1 || Result_type == 2) return {};
      return M::isModeGohan() ? End05_Result_G_L : End05_Result_P_L;
  }
  return {};
}

bool EndingManager::ResultPanelLost() const {
  // The release is the boss's entrance, not a battle to retry.
  if (isLastBossRelease || Won()) return false;
  // Only the main mode knows a draw: there a Result_type of 2 gives false, while the other modes
  // treat it as lost.
  return CurrentMode() != Mode::Main || Result_type != 2;
}

void EndingManager::FillLosePanel(const eng::Ref<eng::Object>& panel) {
  if (eng::Object* o = panel.get())
    if (ButtleLoseView* view = o->get<ButtleLoseView>()) view->Show();
}

void EndingManager::HideResultPanels() {
  // The main mode puts away both sides' panels. Otherwise ResultPanel() is asked again and has to
  // name the panel page 4 opened, so mode, stage and result must not change while it is up.
  if (CurrentMode() == Mode::Main && !isLastBossRelease) {
    SetActive(End05_Result_G_L, false);
    SetActive(End05_Result_P_L, false);
  } else {
    SetActive(ResultPanel(), false);
  }
}

void EndingManager::ShowResult() {
  eng::UiImage* stamp = ResultAnim.get();
  if (!stamp) return;
  // The release follows a won battle, so without this check coming first the stamp would show a
  // win.
  if (isLastBossRelease)
    stamp->picture = lose_img;
  else if (Won())
    stamp->picture = win_img;
  else if (CurrentMode() == Mode::Main && Result_type == 2)
    stamp->picture = draw_img;
  else
    stamp->picture = lose_img;
  stamp->object().set_active(true);
  // The stamp lands: big, then pressed onto the page.
  stamp->object().set_local_scale({1.8f, 1.8f});
  if (auto* tween = world().service<eng::Tween>())
    tween->scale(stamp->object(), {1, 1}, 0.25, {.ease = eng::Ease::OutBack});
}

// ---- the way on -------------------------------------------------------------

void EndingManager::GoNext() {
  const bool won = Won();
  const bool ramen = M::isModeRamen();
  switch (CurrentMode()) {
    case Mode::Main:
      // A first win is stored before its view opens, so the same win later takes the plain way to
      // the stage select.
      if (won && M::isModeGohan() && SaveData::GetInt(Util::FIRST_WIN_GOHAN) == 0) {
        SaveData::SetInt(Util::FIRST_WIN_GOHAN, 1);
        ShowNext("battle_sr", "battle26", "battle_back_green");
      } else if (won && !M::isModeGohan() && SaveData::GetInt(Util::FIRST_WIN_PAN) == 0) {
        SaveData::SetInt(Util::FIRST_WIN_PAN, 1);
        ShowNext("battle_sp", "battle27", "battle_back_pink");
      } else {
        world().load_scene(Util::SCENE_STAGESELECT);
      }
      return;
    case Mode::Challenge:
      if (won && M::isModeGohan() && SaveData::GetInt(Util::FIRST_WIN_HIYASHI) == 0) {
        SaveData::SetInt(Util::FIRST_WIN_HIYASHI, 1);
        SaveData::SetInt("SPECIAL_G_NEW", 0);
        SaveData::SetInt("SPECIAL_G", 1);
        world().load_scene(Util::SCENE_TITLE);
      } else if (won && !M::isModeGohan() && SaveData::GetInt(Util::FIRST_WIN_PENNE) == 0) {
        SaveData::SetInt(Util::FIRST_WIN_PENNE, 1);
        SaveData::SetInt("SPECIAL_P_NEW", 0);
        SaveData::SetInt("SPECIAL_P", 1);
        world().load_scene(Util::SCENE_TITLE);
      } else {
        world().load_scene(Util::SCENE_STAGESELECT);
      }
      return;
    case Mode::LastBoss:
      if (won) {
        // Set ahead of ShowNext(), since the buttons change behind the mask together with the
        // pictures.
        pendingButtons = {{false, true}};
        ShowNext(nullptr, nullptr, "ed_1");
      } else {
        world().load_scene(Util::SCENE_EX_STAGE_SELECT);
      }
      return;
    case Mode::Noodle:
      break;
  }
  if (!won) {
    world().load_scene(Util::SCENE_EX_STAGE_SELECT);
    return;
  }
  const int opponent = M::selectStage;
  // Stays null for the third opponent, whose win is not stored here and goes on to the branch
  // below each time.
  const char* key = nullptr;
  if (opponent == 1) key = ramen ? Util::FIRST_WIN_GOHAN_EX01 : Util::FIRST_WIN_PAN_EX01;
  if (opponent == 2) key = ramen ? Util::FIRST_WIN_GOHAN_EX02 : Util::FIRST_WIN_PAN_EX02;
  if (key && SaveData::GetInt(key) == 0) {
    SaveData::SetInt(key, 1);
    if (opponent == 1)
      ShowNext(ramen ? "battle_mr" : "battle_mp", ramen ? "battle22" : "battle24",
               ramen ? "battle_back_green" : "battle_back_pink");
    else
      ShowNext(ramen ? "battle_lr" : "battle_lp", ramen ? "battle23" : "battle25",
               ramen ? "battle_back_green" : "battle_back_pink");
    return;
  }
  if (Opponent() == 3) {
    // A win over the third opponent passes here twice. First boss_1 is shown, from which
    // SelectNext02() starts the release run; after that run isLastBossRelease is set and the story
    // goes on in ShowNext02().
    if (!isLastBossRelease) {
      pendingButtons = {{false, true}};
      ShowNext("boss_1", ramen ? "battle20" : "battle28", "battle_back_boss");
    } else {
      ShowNext02();
    }
    return;
  }
  // Where the other side stands decides where this side goes on.
  const char* other = ramen ? Util::FIRST_WIN_PAN : Util::FIRST_WIN_GOHAN;
  const char* other_ex[] = {ramen ? Util::FIRST_WIN_PAN_EX01 : Util::FIRST_WIN_GOHAN_EX01,
                            ramen ? Util::FIRST_WIN_PAN_EX02 : Util::FIRST_WIN_GOHAN_EX02,
                            ramen ? Util::FIRST_WIN_PAN_EX03 : Util::FIRST_WIN_GOHAN_EX03};
  // Repeated wins over opponents 1 and 2 get here. If the other side lacks its main win, the title
  // comes next; if it has at least one noodle win, the stage select; with the main win alone, the
  // mode select.
  if (SaveData::GetInt(other) == 0) {
    world().load_scene(Util::SCENE_TITLE);
    return;
  }
  for (const char* k : other_ex) {
    if (SaveData::GetInt(k) != 0) {
      world().load_scene(Util::SCENE_EX_STAGE_SELECT);
      return;
    }
  }
  world().load_scene(Util::SCENE_EX_MODE_SELECT);
}

void EndingManager::ShowNext(const char* chara, const char* text, const char* back) {
  RunNext({chara, text, back}, kNextTween);
}

void EndingManager::ShowNext02() {
  const bool ramen = M::isModeRamen();
  const char* colour = ramen ? "battle_back_green" : "battle_back_pink";
  if (CurrentMode() == Mode::LastBoss) {
    SaveData::SetInt(Util::LASTBOSS_WIN, 1);
    pendingButtons = {{false, true}};
    RunNext({nullptr, nullptr, "ed_2"}, kNextTween02);
    return;
  }
  // Steps 1 to 4 tell the boss's entrance. StartReleaseRun() sets step 1, which is shown when
  // GoNext() comes round again; SelectNext02() raises the step before each later call.
  switch (LastBossStep) {
    case 1:
      pendingButtons = {{false, true}};
      RunNext({ramen ? "boss_gohan" : "boss_pan", ramen ? "battle13" : "battle17", colour},
              kNextTween02);
      break;
    case 2:
      // The boss waits until the other side has beaten its third opponent too.
      if (SaveData::GetInt(ramen ? "WIN_EX_P03" : "WIN_EX_G03") == 0) {
        pendingButtons = {{true, false}};
        RunNext({ramen ? "boss_pan01" : "boss_gohan01", ramen ? "battle14" : "battle18", colour},
                kNextTween02);
      } else {
        pendingButtons = {{false, true}};
        RunNext({ramen ? "boss_pan02" : "boss_gohan02", ramen ? "battle15" : "battle21", colour},
                kNextTween02);
      }
      break;
    case 3:
      pendingButtons = {{false, true}};
      RunNext({"boss_stage_gohanpan", "battle16", colour}, kNextTween02);
      break;
    case 4:
      SaveData::SetInt(Util::LASTBOSS_RELEASE, 1);
      pendingButtons = {{true, false}};
      RunNext({"boss_1", "battle12", "battle_back_boss"}, kNextTween02);
      break;
    default:
      break;
  }
}

// Covers the view with the mask, changes pictures and buttons behind it, then uncovers it, taking
// twice the given seconds. isNextTween stays set through both halves, and SelectNext() and
// SelectNext02() ignore presses by it. The pictures are bare pointers read after the first half,
// so they have to point at string literals or text that lives as long.
void EndingManager::RunNext(NextPictures pictures, double seconds) {
  isNextTween = true;
  SetActive(NextViewMask, true);
  eng::CanvasGroup* mask = NextViewMask.get();
  if (mask) mask->blocks_raycasts = true;
  TweenMask(0, 1, seconds, [this, pictures, seconds] {
    if (eng::CanvasGroup* m = NextViewMask.get()) m->blocks_raycasts = false;
    SetNextPictures(pictures);
    SetActive(NextView, true);
    TweenMask(1, 0, seconds, [this] { isNextTween = false; });
  });
}

// Without a mask or tween service, done runs at once, so the pictures still change and the way on
// stays open. The setter holds a reference rather than a pointer, because the mask may be gone
// before the tween ends.
void EndingManager::TweenMask(float from, float to, double seconds, std::function<void()> done) {
  eng::CanvasGroup* mask = NextViewMask.get();
  auto* tween = world().service<eng::Tween>();
  if (!mask || !tween) {
    done();
    return;
  }
  mask->alpha = from;
  tween->value(
      mask->object(), from, to, seconds,
      [ref = NextViewMask](float v) {
        if (eng::CanvasGroup* m = ref.get()) m->alpha = v;
      },
      {.on_complete = std::move(done)});
}

void EndingManager::SetNextPictures(const NextPictures& pictures) {
  // The old pictures are dropped first, so nothing of the last step remains where the new one has
  // no character or text.
  for (const auto* image : {&NextViewChara, &NextViewTxt, &NextView}) SetPicture(*image, nullptr);
  SetPicture(NextViewChara, pictures.chara ? EndingPicture(pictures.chara) : nullptr);
  SetPicture(NextViewTxt, pictures.text ? LocalizedPicture(pictures.text) : nullptr);
  SetActive(NextViewChara, pictures.chara != nullptr);
  SetActive(NextViewTxt, pictures.text != nullptr);
  // The last boss's two closing pictures carry words; the backgrounds do not.
  if (pictures.back)
    SetPicture(NextView, std::string_view(pictures.back).starts_with("ed_")
                             ? LocalizedPicture(pictures.back)
                             : EndingPicture(pictures.back));
  // Applied once per request. With none pending, as after a first win in the main mode, the
  // buttons stay as they were.
  if (pendingButtons) {
    SetActive(NextBtn01, pendingButtons->first);
    SetActive(NextBtn02, pendingButtons->second);
    pendingButtons.reset();
  }
}

void EndingManager::SelectNext() {
  if (isNextTween) return;
  PlaySE(1);
  isNextTween = true;
  SetActive(NextViewMask, true);
  if (eng::CanvasGroup* mask = NextViewMask.get()) mask->blocks_raycasts = true;
  // Nothing clears the busy flag again: the next scene is on its way.
  TweenMask(0, 1, kNextTween, [this] {
    const bool stage12 = M::selectStage == 1 || M::selectStage == 2;
    // The main and challenge modes end at the title. Step 4 is asked before the stage, so a
    // finished entrance drops the chosen side and opens the mode select.
    if (!M::isModeMen()) {
      world().load_scene(Util::SCENE_TITLE);
    } else if (M::isModeBoss()) {
      world().load_scene(Util::SCENE_EX_STAGE_SELECT);
    } else if (LastBossStep == 4) {
      M::NoodleModeOnly();
      world().load_scene(Util::SCENE_EX_MODE_SELECT);
    } else {
      if (stage12) {
        // The side is read before NoodleModeOnly() clears it and then set again, so the stage
        // select opens on the side just played.
        const bool ramen = M::isModeRamen();
        M::NoodleModeOnly();
        if (ramen)
          M::isModeRamen(true);
        else
          M::isModePasta(true);
      }
      world().load_scene(Util::SCENE_EX_STAGE_SELECT);
    }
  });
}

void EndingManager::SelectNext02() {
  if (isNextTween) return;
  const bool boss = CurrentMode() == Mode::LastBoss;
  // After the boss is beaten there are two pictures: step 0 goes on to the second and step 1
  // leaves. In the release run the steps climb to 4, where this does nothing more and SelectNext()
  // is the way out.
  switch (LastBossStep) {
    case 0:
      if (boss) {
        LastBossStep = 1;
        ShowNext02();
      } else {
        StartReleaseRun();
      }
      break;
    case 1:
      if (boss) {
        SelectNext();
      } else {
        LastBossStep = 2;
        ShowNext02();
      }
      break;
    case 2:
    case 3:
      ++LastBossStep;
      ShowNext02();
      break;
    default:
      break;
  }
}

// Replays pages 2 to 4 as the boss's entrance, doing for page 2 what Ending() and ShowPage()
// normally do. FinishFadeIn is already false from the last fade-out, so the FinishFade() set by
// Shoubu() marks the page as in and the usual machine carries on from there.
void EndingManager::StartReleaseRun() {
  FadeController* fader = Fader();
  SetActive(end_03_text01, false);
  SetActive(end_03_text02, false);
  SetActive(NextView, false);
  SetActive(NextViewMask, false);
  PageNo = 2;
  isLastBossRelease = true;
  isProcessing = true;
  SetActive(StartButton, false);
  SetActive(end_03_anim, true);
  // The first face-off left its three images at zero alpha or just below; without this they would
  // come back invisible.
  alfa = 1;
  SetAlpha();
  if (fader) fader->ChangeSprite(3);
  PlaySE(39);
  isEnd03FadeOut = false;
  LastBossStep = 1;
  if (fader) {
    fader->SetZeroAlfa();
    fader->isFadeIn = true;
  }
  invoke("Iza", 1.5);
}

// ---- retry and hint ---------------------------------------------------------

void EndingManager::SelectRetry() {
  if (isRewardPlaying) return;
  PlaySE(1);
  world().load_scene(M::isModeMen() ? Util::SCENE_TRANSFORM_EX : Util::SCENE_TRANSFORM);
}

// Once a video has been watched, the hint opens again without another for as long as this
// controller lives. While one plays, isRewardPlaying also holds off page turns and the retry.
void EndingManager::SelectReword() {
  if (isRewardPlaying) return;
  PlaySE(1);
  if (isHintWatched) {
    RewardFinish(true);
    return;
  }
  AdManager* ads = AdManager::Instance();
  if (!ads || !ads->CheckReward()) return;
  // Set before the request: a video that cannot be shown reports its failure
  // from inside ShowReward.
  isRewardPlaying = true;
  ads->ShowReward(AdManager::REWARD_TYPE::BUTTLE_LOSE);
}

void EndingManager::RewardFinish(bool isSuccess) {
  // Cleared on failure as well, or the page, the retry and the hint would stay locked.
  isRewardPlaying = false;
  if (!isSuccess) return;
  isHintWatched = true;
  ButtleHintView* view = hintView.get();
  if (!view) return;
  // Noodle mode is asked first, as in CurrentMode(): 4 for the boss, 3 for other noodle battles, 5
  // for the challenge and 2 for the main mode.
  if (M::isModeMen())
    view->SetValue(M::isModeBoss() ? 4 : 3);
  else
    view->SetValue(M::isModeOmake() ? 5 : 2);
  view->SetStatus(true);
}

void EndingManager::CloseHint() {
  if (ButtleHintView* view = hintView.get()) view->SetStatus(false);
}

void EndingManager::PlaySE(int type) {
  if (SoundManager) SoundManager->PlaySE(type);
}

}  // namespace game
