#pragma once
// The stage select of rice, bread and challenge mode: five stages a side,
// opened one by one by the side's clear counter, the stages whose items are
// all collected stamped (Japanese only), the side's opponent by rank, which
// opens the battle once all five are cleared, the special breakfast, the
// collection, the way back and the switch to the other side.
#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "game/common/SoundManager.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class StageSelectManager : public eng::Behaviour {
 public:
  static constexpr int kStages = 5;

  StageSelectManager();

  std::array<eng::Ref<eng::UiImage>, kStages> gohan_stageButtons, pan_stageButtons;
  eng::Ref<eng::Object> CanvasGohanStage, CanvasPanStage;

  eng::Ref<eng::UiImage> BackImage;
  Sprite Back_Gohan, Back_Pan, Back_Gohan_Omake, Back_Pan_Omake;

  // The opponent each side faces: bread on the rice side, rice on the bread
  // side, and in challenge mode the chilled noodles and the penne.
  eng::Ref<eng::UiImage> BossImage_Pan, BossImage_Gohan, BossImage_Gohan_Omake, BossImage_Pan_Omake;
  std::array<Sprite, 2> pan_boss_sps, gohan_boss_sps, hiyashi_boss_sps, penne_boss_sps;

  eng::Ref<eng::UiImage> Fukidashi_Gohan;
  Sprite Fukidashi_Gohan_J, Fukidashi_Gohan_E, Fukidashi_Gohan_K, Fukidashi_Gohan_S,
      Fukidashi_Gohan_T;
  eng::Ref<eng::UiImage> Fukidashi_Gohan_Omake;
  std::array<Sprite, 4> OmakeFukidashis_Gohan{};
  eng::Ref<eng::UiImage> Fukidashi_Pan;
  Sprite Fukidashi_Pan_J, Fukidashi_Pan_E, Fukidashi_Pan_K, Fukidashi_Pan_S, Fukidashi_Pan_T;
  eng::Ref<eng::UiImage> Fukidashi_Pan_Omake;
  std::array<Sprite, 4> OmakeFukidashis_Pan{};

  // The stage-button pictures of every language but Japanese.
  Sprite Gohan_StageButton01_Other, Gohan_StageButton02_Other, Gohan_StageButton03_Other,
      Gohan_StageButton04_Other, Gohan_StageButton05_Other;
  Sprite Pan_StageButton01_Other, Pan_StageButton02_Other, Pan_StageButton03_Other,
      Pan_StageButton04_Other, Pan_StageButton05_Other;

  // The five fields above of one side, in stage order.
  std::array<Sprite*, kStages> StageButtonOthers(bool gohan);

  std::array<eng::Ref<eng::Object>, kStages> StageBtnObjs_Gohan_Clear, StageBtnObjs_Pan_Clear;

  // The special breakfast and the side switch of each layer.
  eng::Ref<eng::UiImage> SpecialGohanButton, SpecialPanButton;
  // Our own line under each side's special breakfast: what opens it, shown
  // while it is locked.
  eng::Ref<eng::Object> SpecialGohanLock, SpecialPanLock;
  eng::Ref<eng::UiImage> ModePanButton, ModeGohanButton;

  int clearStageNo = 1;
  int boss_rank = 1;
  eng::Ref<game::SoundManager> SoundManager;

  void ChangeMode();
  void PushStageSelectButton(int stageNo);
  void SelectGohan_Boss();
  void SelectPan_Boss();
  void PushSpecialGohan();
  void PushSpecialPan();
  void PushMenuSelectButton();
  void PushBackSelectButton();
  void SelectGameMode_Gohan();
  void SelectGameMode_Pan();

 protected:
  void start() override;

 private:
  // Everything the screen shows of the current side: its counter, buttons,
  // stamps and opponent, then the layout.
  void ShowSide();
  void ShowStageButtons(bool gohan);
  void ShowCompletion(bool gohan);
  void ShowOpponent(bool gohan);
  void ShowLocks();
  void LayOut(bool gohan);
  void SelectBoss();
  void PushSpecial(const char* key);
  void SelectSide(bool gohan);
  // Challenge mode opens a side only after its first win in the story.
  static bool SideOpen(bool gohan);
  void PlaySE(int type);
};

}  // namespace game
