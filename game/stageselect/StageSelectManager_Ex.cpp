#include "game/stageselect/StageSelectManager_Ex.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/common/GameContext.h"
#include "game/common/MainController.h"
#include "game/common/SetActive.h"
#include "game/common/Util.h"
#include "game/results/ResultManager_Ex.h"
#include "game/stageselect/StageSelectParts.h"

namespace game {

namespace {

using M = MainController;
using P = StageSelectParts;

}  // namespace

StageSelectManager_Ex::StageSelectManager_Ex() {
  expose_int("SelectRamen", [this](int id) { SelectRamen(id); });
  expose_int("SelectPasta", [this](int id) { SelectPasta(id); });
  expose_int("SelectLastBoss", [this](int id) { SelectLastBoss(id); });
  expose("SelectStageBoss", [this] { SelectStageBoss(); });
  expose("PushBackSelectButton", [this] { PushBackSelectButton(); });
  expose("PushMenuSelectButton", [this] { PushMenuSelectButton(); });
}

std::optional<NoodleSide> StageSelectManager_Ex::ShownSide() {
  if (M::isramen) return NoodleSide::Ramen;
  if (M::ispasta) return NoodleSide::Pasta;
  if (M::isboss) return NoodleSide::LastBoss;
  return std::nullopt;
}

StageSelectManager_Ex::Side StageSelectManager_Ex::SideOf(NoodleSide side) {
  switch (side) {
    case NoodleSide::Ramen:
      return {side,
              StageObjs[0],
              StageBtnObjs_Ramen,
              StageBtnObjs_Ramen_Other,
              StageBtnObjs_Ramen_Clear,
              RamenObj,
              ramen_boss_sps,
              Fukidashi_Ramen,
              FukidashiSP_Ramen};
    case NoodleSide::Pasta:
      return {side,
              StageObjs[1],
              StageBtnObjs_Pasta,
              StageBtnObjs_Pasta_Other,
              StageBtnObjs_Pasta_Clear,
              PastaObj,
              pasta_boss_sps,
              Fukidashi_Pasta,
              FukidashiSP_Pasta};
    case NoodleSide::LastBoss:
      break;
  }
  return {side,
          StageObjs[2],
          StageBtnObjs_Boss,
          StageBtnObjs_Boss_Other,
          StageBtnObjs_Boss_Clear,
          LasBossObj,
          last_boss_sps,
          Fukidashi_Boss,
          FukidashiSP_Boss};
}

void StageSelectManager_Ex::start() {
  SoundManager = eng::Ref<game::SoundManager>(FindSound());
  if (SoundManager) SoundManager->PlayBGM(1);
  const std::optional<NoodleSide> side = ShownSide();
  // The counter of the side whose buttons are shown, so that a press is
  // judged by that side's progress even if a stale flag is left over.
  clearStageNo = SaveData::GetInt(ResultManager_Ex::ClearKey(side.value_or(NoodleSide::Pasta)));
  if (!side) return;
  const Side s = SideOf(*side);
  SetActive(s.layer, true);
  ShowStageButtons(s);
  ShowOpponent(s);
}

void StageSelectManager_Ex::ShowStageButtons(const Side& s) {
  const bool japanese = P::IsJapanese();
  for (size_t i = 0; i < s.buttons.size(); ++i) {
    const int stage = static_cast<int>(i) + 1;
    const eng::Color tint = P::StageOpen(clearStageNo, stage) ? P::kOpen : P::kDimmed;
    if (!japanese) {
      SetActive(s.buttons[i], false);
      SetActive(s.others[i], true);
      // A locked stage looks locked in every language: a bright button that
      // does nothing when pressed would only puzzle the player.
      P::SetColor(s.others[i], tint);
      continue;
    }
    P::SetColor(s.buttons[i], tint);
    bool complete = true;
    for (int k = 1; k <= ItemCatalogue_Ex::kItemsPerStage; ++k)
      complete = complete && SaveData::GetInt(ItemCatalogue_Ex::Item(s.side, stage, k)->key) == 1;
    if (!complete) continue;
    // Only the look changes: a complete stage that is open can still be played.
    P::SetColor(s.buttons[i], P::kDimmed);
    SetActive(s.marks[i], true);
  }
}

int StageSelectManager_Ex::Rank(NoodleSide side) const {
  if (side == NoodleSide::LastBoss) return SaveData::GetInt(Util::LASTBOSS_WIN) != 0 ? 2 : 1;
  // Each battle won brings the next opponent, up to the fourth.
  const char* word = side == NoodleSide::Ramen ? "WIN_EX_G" : "WIN_EX_P";
  for (int rank = 1; rank <= 3; ++rank)
    if (SaveData::GetInt(SaveKey::Stage(word, rank)) == 0) return rank;
  return 4;
}

void StageSelectManager_Ex::ShowOpponent(const Side& s) {
  boss_rank = Rank(s.side);
  P::SetPicture(s.opponent, s.opponents[boss_rank - 1]);
  // Japanese keeps the bubble the scene drew, and so does a language outside the five.
  Localize(s.bubble, s.bubbles);
}

void StageSelectManager_Ex::SelectRamen(int id) {
  SelectStage(NoodleSide::Ramen, id);
}

void StageSelectManager_Ex::SelectPasta(int id) {
  SelectStage(NoodleSide::Pasta, id);
}

void StageSelectManager_Ex::SelectLastBoss(int id) {
  SelectStage(NoodleSide::LastBoss, id);
}

void StageSelectManager_Ex::SelectStage(NoodleSide side, int id) {
  if (!P::StageOpen(clearStageNo, id)) return;
  PlaySE(1);
  M::selectStage = id;
  // Inside the side's range the stage after a "0" is its two-digit name, the
  // same scene the result screen reloads for a retry.
  if (id >= 1 && id <= ItemCatalogue_Ex::Stages(side))
    world().load_scene(ResultManager_Ex::StageScene(side, id));
}

void StageSelectManager_Ex::SelectStageBoss() {
  const std::optional<NoodleSide> side = ShownSide();
  if (!side || clearStageNo < ItemCatalogue_Ex::Stages(*side)) return;
  PlaySE(1);
  M::ismenmode = true;
  // The battle is told its opponent's rank, not a stage.
  M::selectStage = boss_rank;
  world().load_scene(Util::SCENE_TRANSFORM_EX);
}

void StageSelectManager_Ex::PushBackSelectButton() {
  PlaySE(1);
  M::isboss = false;
  M::ispasta = false;
  M::isramen = false;
  world().load_scene(Util::SCENE_EX_MODE_SELECT);
}

void StageSelectManager_Ex::PushMenuSelectButton() {
  PlaySE(1);
  M::collection_back_type = 0;
  world().load_scene(Util::SCENE_MENU_EX);
}

void StageSelectManager_Ex::PlaySE(int type) {
  if (SoundManager) SoundManager->PlaySE(type);
}

}  // namespace game
