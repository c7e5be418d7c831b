/*
 * Runs the rice and bread stage select screen: it reads saved progress, dims or opens the buttons
 * to match, and loads the scene the player picks. Two shared settings in MainController steer it
 * all, the current side (ismodegohan) and challenge mode (isomakemode). ShowSide reads the side's
 * progress into clearStageNo and then redraws everything from it, both at the start and after a
 * change of side. Dimming is only a colour, so each press handler checks the progress again before
 * it acts.
 */
#include "game/stageselect/StageSelectManager.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/common/GameContext.h"
#include "game/common/LocalizeUtil.h"
#include "game/common/MainController.h"
#include "game/common/SetActive.h"
#include "game/common/Util.h"
#include "game/stageselect/StageSelectParts.h"

namespace game {

namespace {

using M = MainController;
using P = StageSelectParts;

}  // namespace

// The scene's buttons refer to these operations by name, so renaming one here means changing the
// matching string in the scene builder as well.
StageSelectManager::StageSelectManager() {
  expose_int("PushStageSelectButton", [this](int n) { PushStageSelectButton(n); });
  expose("ChangeMode", [this] { ChangeMode(); });
  expose("SelectGohan_Boss", [this] { SelectGohan_Boss(); });
  expose("SelectPan_Boss", [this] { SelectPan_Boss(); });
  expose("PushSpecialGohan", [this] { PushSpecialGohan(); });
  expose("PushSpecialPan", [this] { PushSpecialPan(); });
  expose("PushMenuSelectButton", [this] { PushMenuSelectButton(); });
  expose("PushBackSelectButton", [this] { PushBackSelectButton(); });
  expose("SelectGameMode_Gohan", [this] { SelectGameMode_Gohan(); });
  expose("SelectGameMode_Pan", [this] { SelectGameMode_Pan(); });
}

void StageSelectManager::start() {
  SoundManager = eng::Ref<game::SoundManager>(FindSound());
  if (SoundManager) SoundManager->PlayBGM(1);
  ShowSide();
}

// The order matters: clearStageNo must be read first because the steps below depend on it, and
// ShowCompletion must follow ShowStageButtons, which would otherwise repaint the completed stages
// it dims.
void StageSelectManager::ShowSide() {
  const bool gohan = M::ismodegohan;
  // Each mode and side has a counter of its own, for example "OK_CLEAR_G" for rice in challenge
  // mode. One that was never saved reads as 0.
  const char* counter =
      M::isomakemode ? (gohan ? "OK_CLEAR_G" : "OK_CLEAR_P") : (gohan ? "CLEAR_G" : "CLEAR_P");
  clearStageNo = SaveData::GetInt(counter, 0);
  ShowStageButtons(gohan);
  ShowCompletion(gohan);
  ShowOpponent(gohan);
  ShowLocks();
  ChangeMode();
}

void StageSelectManager::ShowStageButtons(bool gohan) {
  const auto& buttons = gohan ? gohan_stageButtons : pan_stageButtons;
  const auto others = StageButtonOthers(gohan);
  const bool japanese = P::IsJapanese();
  for (int i = 0; i < kStages; ++i) {
    // In Japanese the buttons keep the pictures the scene gave them.
    if (!japanese) P::SetPicture(buttons[i], *others[i]);
    P::SetColor(buttons[i], P::StageOpen(clearStageNo, i + 1) ? P::kOpen : P::kDimmed);
  }
}

// Returns the addresses of the separate sprite fields in stage order, so that the scene builder
// can fill them and ShowStageButtons can read them by index.
std::array<Sprite*, StageSelectManager::kStages> StageSelectManager::StageButtonOthers(bool gohan) {
  if (gohan)
    return {&Gohan_StageButton01_Other, &Gohan_StageButton02_Other, &Gohan_StageButton03_Other,
            &Gohan_StageButton04_Other, &Gohan_StageButton05_Other};
  return {&Pan_StageButton01_Other, &Pan_StageButton02_Other, &Pan_StageButton03_Other,
          &Pan_StageButton04_Other, &Pan_StageButton05_Other};
}

void StageSelectManager::ShowCompletion(bool gohan) {
  // Stamps and the dimming of completed stages appear in Japanese only.
  if (!P::IsJapanese()) return;
  const auto& buttons = gohan ? gohan_stageButtons : pan_stageButtons;
  const auto& marks = gohan ? StageBtnObjs_Gohan_Clear : StageBtnObjs_Pan_Clear;
  for (int s = 1; s <= kStages; ++s) {
    bool complete = true;
    // In challenge mode a single item completes a stage; otherwise all four of its items must be
    // saved as 1, so three out of four earn no stamp.
    if (M::isomakemode) {
      complete = SaveData::GetInt(SaveKey::ChallengeItem(gohan, s), 0) == 1;
    } else {
      for (int k = 1; k <= 4; ++k)
        complete = complete && SaveData::GetInt(SaveKey::Item(gohan, s, k), 0) == 1;
    }
    if (!complete) continue;
    // Only the look changes: a complete stage that is open can still be played.
    P::SetColor(buttons[s - 1], P::kDimmed);
    SetActive(marks[s - 1], true);
  }
}

void StageSelectManager::ShowOpponent(bool gohan) {
  struct Opponent {
    eng::Ref<eng::UiImage>& image;
    const char* key;
    const std::array<Sprite, 2>& sprites;
  };
  // The opponent comes from the other side but the first-win key from the player's own: on the
  // rice side the bread boss is shown and FIRST_WIN_GOHAN is read.
  const Opponent o =
      M::isomakemode
          ? (gohan ? Opponent{BossImage_Gohan_Omake, Util::FIRST_WIN_HIYASHI, hiyashi_boss_sps}
                   : Opponent{BossImage_Pan_Omake, Util::FIRST_WIN_PENNE, penne_boss_sps})
          : (gohan ? Opponent{BossImage_Pan, Util::FIRST_WIN_GOHAN, pan_boss_sps}
                   : Opponent{BossImage_Gohan, Util::FIRST_WIN_PAN, gohan_boss_sps});
  P::SetColor(o.image, clearStageNo > 4 ? P::kOpen : P::kDimmed);
  // Once the key is set the second picture is used: rank 2 reads slot 1, rank 1 slot 0.
  boss_rank = SaveData::GetInt(o.key, 0) != 0 ? 2 : 1;
  P::SetPicture(o.image, o.sprites[boss_rank - 1]);
}

void StageSelectManager::ShowLocks() {
  // The special breakfast waits for all five stages, like the battle.
  P::SetColor(M::ismodegohan ? SpecialGohanButton : SpecialPanButton,
              clearStageNo > 4 ? P::kOpen : P::kDimmed);
  // The exact opposite of the colour test above: at 4 the button is dimmed and the lock shows, at
  // 5 it is open and the lock goes.
  SetActive(M::ismodegohan ? SpecialGohanLock : SpecialPanLock, clearStageNo <= 4);
  P::SetColor(ModeGohanButton, SideOpen(true) ? P::kOpen : P::kDimmed);
  P::SetColor(ModePanButton, SideOpen(false) ? P::kOpen : P::kDimmed);
}

void StageSelectManager::ChangeMode() {
  LayOut(M::ismodegohan);
}

// Sets every piece that differs between the sides or modes explicitly on or off, so it gives the
// right picture whichever side was showing before.
void StageSelectManager::LayOut(bool gohan) {
  // The two sides mirror each other: the same steps on the other side's objects.
  struct Side {
    eng::Ref<eng::Object>&canvas, &other_canvas;
    eng::Ref<eng::UiImage>&opponent, &other_opponent, &omake_opponent;
    const Sprite &back, &back_omake;
    eng::Ref<eng::UiImage>&bubble, &omake_bubble;
    const Sprite &j, &e, &k, &s, &t;
    const std::array<Sprite, 4>& omake_bubbles;
  };
  // The values are matched to the fields by position. Many neighbours share a type, so two swapped
  // entries would still compile and show the wrong side's pieces.
  const Side side =
      gohan
          ? Side{CanvasGohanStage,      CanvasPanStage,    BossImage_Pan,        BossImage_Gohan,
                 BossImage_Gohan_Omake, Back_Gohan,        Back_Gohan_Omake,     Fukidashi_Gohan,
                 Fukidashi_Gohan_Omake, Fukidashi_Gohan_J, Fukidashi_Gohan_E,    Fukidashi_Gohan_K,
                 Fukidashi_Gohan_S,     Fukidashi_Gohan_T, OmakeFukidashis_Gohan}
          : Side{CanvasPanStage,      CanvasGohanStage, BossImage_Gohan,    BossImage_Pan,
                 BossImage_Pan_Omake, Back_Pan,         Back_Pan_Omake,     Fukidashi_Pan,
                 Fukidashi_Pan_Omake, Fukidashi_Pan_J,  Fukidashi_Pan_E,    Fukidashi_Pan_K,
                 Fukidashi_Pan_S,     Fukidashi_Pan_T,  OmakeFukidashis_Pan};
  SetActive(side.other_canvas, false);
  SetActive(side.canvas, true);
  SetActive(side.opponent, true);
  SetActive(side.other_opponent, false);
  if (M::isomakemode) {
    P::SetPicture(BackImage, side.back_omake);
    // Takes back the ordinary opponent switched on above; the challenge opponent stands in its
    // place.
    SetActive(side.opponent, false);
    SetActive(side.omake_opponent, true);
    SetActive(side.omake_bubble, true);
    SetActive(side.bubble, false);
    // Japanese keeps the bubble the scene drew.
    Localize(side.omake_bubble, side.omake_bubbles);
    return;
  }
  P::SetPicture(BackImage, side.back);
  SetActive(side.omake_opponent, false);
  // Japanese uses the omake bubble's image even in ordinary mode, with the ordinary Japanese
  // picture put into it; the other languages use the plain bubble.
  if (P::IsJapanese()) {
    SetActive(side.bubble, false);
    SetActive(side.omake_bubble, true);
    P::SetPicture(side.omake_bubble, side.j);
  } else {
    SetActive(side.omake_bubble, false);
    SetActive(side.bubble, true);
    // A language outside the five reads the English bubble.
    P::SetPicture(side.bubble, PickLang(side.e, side.e, side.k, side.s, side.t));
  }
}

// Stage 3 on the rice side loads "GohanStage03". The number is stored in selectStage before the
// scene changes, and a stage that isn't open yet ignores the press without a sound.
void StageSelectManager::PushStageSelectButton(int stageNo) {
  if (!P::StageOpen(clearStageNo, stageNo)) return;
  PlaySE(1);
  M::selectStage = stageNo;
  world().load_scene((M::ismodegohan ? "GohanStage0" : "PanStage0") + std::to_string(stageNo));
}

void StageSelectManager::SelectGohan_Boss() {
  SelectBoss();
}

void StageSelectManager::SelectPan_Boss() {
  SelectBoss();
}

void StageSelectManager::SelectBoss() {
  // The battle needs all five stages: a counter of 4 stops here, 5 goes on.
  if (clearStageNo <= 4) return;
  PlaySE(1);
  M::collection_back_type = 0;
  world().load_scene(Util::SCENE_TRANSFORM);
}

void StageSelectManager::PushSpecialGohan() {
  PushSpecial("SPECIAL_G");
}

void StageSelectManager::PushSpecialPan() {
  PushSpecial("SPECIAL_P");
}

// Turns off the "_NEW" entry and sets the key itself, so rice ends with SPECIAL_G_NEW at 0 and
// SPECIAL_G at 1. Both are written before the menu scene is loaded, and the press sound comes from
// PushMenuSelectButton, so none is played here.
void StageSelectManager::PushSpecial(const char* key) {
  if (clearStageNo <= 4) return;
  SaveData::SetInt(std::string(key) + "_NEW", 0);
  SaveData::SetInt(key, 1);
  PushMenuSelectButton();
}

void StageSelectManager::PushMenuSelectButton() {
  PlaySE(1);
  M::collection_back_type = 0;
  world().load_scene(M::isomakemode ? Util::SCENE_MENU_EX : Util::SCENE_MENU);
}

void StageSelectManager::PushBackSelectButton() {
  PlaySE(1);
  world().load_scene(M::isomakemode ? Util::SCENE_MODESELECT : Util::SCENE_TITLE);
}

void StageSelectManager::SelectGameMode_Gohan() {
  SelectSide(true);
}

void StageSelectManager::SelectGameMode_Pan() {
  SelectSide(false);
}

// The shared side setting must change before ShowSide runs, because ShowSide and the steps it
// calls read the side from there. A side that isn't open leaves everything as it was.
void StageSelectManager::SelectSide(bool gohan) {
  if (!SideOpen(gohan)) return;
  PlaySE(1);
  M::ismodegohan = gohan;
  SetActive(CanvasGohanStage, gohan);
  SetActive(CanvasPanStage, !gohan);
  // The other side has its own counter, stamps and opponent: a stage press
  // there is judged by that side's progress, never by the side just left.
  ShowSide();
}

// In ordinary mode both sides are open; in challenge mode a side opens once its own story is
// cleared.
bool StageSelectManager::SideOpen(bool gohan) {
  if (!M::isomakemode) return true;
  return gohan ? M::isGohanClearStory() : M::isPanClearStory();
}

// Without a sound manager the screen simply stays silent.
void StageSelectManager::PlaySE(int type) {
  if (SoundManager) SoundManager->PlaySE(type);
}

}  // namespace game
