#pragma once
// The ending after every battle: six picture pages on the fader (the battle's
// opening words, the transformed character in its new look, the "Iza" /
// "Shoubu" face-off, a closing picture, the result with its stamp), then the
// way on. A first win first announces the opponent it opens in the next
// view; a lost battle offers a retry and a hint bought with a rewarded video;
// the third noodle win runs the face-off again for the last boss and
// announces it step by step.
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "game/common/SoundManager.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class ButtleHintView;
class ButtleLoseView;
class FadeController;

class EndingManager : public eng::Behaviour {
 public:
  static constexpr const char* kTag = "EndingManager";
  static constexpr int kLastPage = 5;
  static constexpr double kNextTween = 1.5;
  static constexpr double kNextTween02 = 0.5;

  EndingManager();

  float fadeSpeed = 0.02f;
  float alfa = 0;
  int PageNo = 0;
  bool FinishFadeIn = false;
  bool isProcessing = false;
  eng::Ref<eng::UiImage> EndingImg;
  eng::Ref<eng::UiImage> MessageImg01, MessageImg02, MessageImg02_Flame;
  eng::Ref<eng::UiImage> end_03_text01, end_03_text02, end_04;

  // The main mode's page 0 and 1 words by side, in J, E, K, S, T.
  Sprite Ed01_g_J, Ed01_g_E, Ed01_g_K, Ed01_g_S, Ed01_g_T;
  Sprite Ed01_p_J, Ed01_p_E, Ed01_p_K, Ed01_p_S, Ed01_p_T;
  Sprite Ed02_p_J, Ed02_p_E, Ed02_p_K, Ed02_p_S, Ed02_p_T;
  Sprite Ed02_g_J, Ed02_g_E, Ed02_g_K, Ed02_g_S, Ed02_g_T;
  // "Iza" and "Shoubu" outside Japanese; Japanese keeps the scene's.
  Sprite Ed03_01_E, Ed03_01_K, Ed03_01_S, Ed03_01_T;
  Sprite Ed03_02_E, Ed03_02_K, Ed03_02_S, Ed03_02_T;
  Sprite Ed04_J, Ed04_E, Ed04_K, Ed04_S, Ed04_T;
  // The other modes' words, in Japanese; the other languages are loaded by
  // the picture's name and the language's suffix.
  Sprite OK_Ed01_g, OK_Ed01_p, OK_Ed02_g, OK_Ed02_p;
  Sprite EX01_Ed01_p, EX01_Ed01_last, EX01_Ed02_g, EX01_Ed02_p, EX02_Ed02_g, EX02_Ed02_p,
      EX03_Ed02_g, EX03_Ed02_p, EX03_Ed03_last;

  eng::Ref<eng::UiImage> end_03_anim;
  eng::Ref<eng::Object> StartButton;
  eng::Ref<eng::UiImage> End05_Result;
  eng::Ref<eng::Object> End05_Result_G_L, End05_Result_P_L;
  eng::Ref<eng::Object> End05_Result_OK_G_W, End05_Result_OK_G_L, End05_Result_OK_P_W,
      End05_Result_OK_P_L;
  eng::Ref<eng::Object> End05_Result_EX01_G_W, End05_Result_EX01_G_L, End05_Result_EX01_P_W,
      End05_Result_EX01_P_L;
  eng::Ref<eng::Object> End05_Result_EX02_G_W, End05_Result_EX02_G_L, End05_Result_EX02_P_W,
      End05_Result_EX02_P_L;
  eng::Ref<eng::Object> End05_Result_EX03_G_W, End05_Result_EX03_G_L, End05_Result_EX03_P_W,
      End05_Result_EX03_P_L;
  eng::Ref<eng::Object> End05_Result_EXLB_W, End05_Result_EXLB_L;
  eng::Ref<eng::Object> End05_Result_EXLB_L_Gohan, End05_Result_EXLB_L_Pan;
  Sprite end_05_g_win, end_05_g_lose, end_05_g_draw, end_05_p_win, end_05_p_lose, end_05_p_draw;
  eng::Ref<eng::UiImage> ResultAnim;
  Sprite win_img, lose_img, draw_img;
  int Result_type = 0;
  eng::Ref<eng::UiImage> CustomChara;
  bool isEnd03FadeOut = false, isLastBossRelease = false, isHintWatched = false;
  int LastBossStep = 0;
  eng::Ref<game::SoundManager> SoundManager;
  eng::Ref<eng::UiImage> NextView;
  eng::Ref<eng::CanvasGroup> NextViewMask;
  eng::Ref<eng::UiImage> NextViewTxt, NextViewChara, NextBtn01, NextBtn02;
  eng::Ref<ButtleHintView> hintView;

  // ---- bound to controls ----
  void TapScreen();
  void SelectNext();
  void SelectNext02();
  void SelectRetry();
  void SelectReword();
  void CloseHint();
  // From the ad service: the outcome of the hint video.
  void RewardFinish(bool isSuccess);

  // ---- the page machine and its delayed calls ----
  void Ending();
  void FinishFade();
  void Iza();
  void Shoubu();
  void setFade();
  void ShowResult();
  void StartFadeOut();
  void SetAlpha();
  void ShowCustom();
  void GoNext();
  void ShowNext(const char* chara, const char* text, const char* back);
  void ShowNext02();

 protected:
  void start() override;
  void update() override;

 private:
  enum class Mode { Main, Challenge, Noodle, LastBoss };
  static Mode CurrentMode();
  // The noodle opponent 1 to 3 (any other stage counts as 3).
  static int Opponent();
  bool Won() const { return Result_type == 1; }

  FadeController* Fader() const;
  void ShowPage();
  void LeavePage();
  // The picture of this name in the device's language: Japanese keeps it.
  static Sprite Localized(const Sprite& japanese);
  static Sprite EndingPicture(const char* name);
  static Sprite LocalizedPicture(const char* name);
  Sprite Page0Message() const;
  Sprite Page1Message() const;
  // The panel page 4 shows beside the result, and whether it is a lose panel.
  eng::Ref<eng::Object> ResultPanel() const;
  bool ResultPanelLost() const;
  void FillLosePanel(const eng::Ref<eng::Object>& panel);
  void HideResultPanels();
  void StartReleaseRun();
  // The next view's character, text and background by name; none hides it.
  struct NextPictures {
    const char* chara;
    const char* text;
    const char* back;
  };
  // The mask rises, the view takes its pictures under it, the mask falls;
  // until it is down the view takes no button.
  void RunNext(NextPictures pictures, double seconds);
  void TweenMask(float from, float to, double seconds, std::function<void()> done);
  void SetNextPictures(const NextPictures& pictures);
  void CopyColour(const eng::Ref<eng::UiImage>& image);
  void PlaySE(int type);

  // A next-view fade is under way.
  bool isNextTween = false;
  // The buttons the next view shows once its pictures change (NextBtn01,
  // NextBtn02); none keeps them as they are.
  std::optional<std::pair<bool, bool>> pendingButtons;
  // A hint video is on show.
  bool isRewardPlaying = false;
};

}  // namespace game
