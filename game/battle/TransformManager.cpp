/*
 * Decides how the rice, bread and challenge battles differ from the shared TransformBattle: which
 * pictures, save keys, weights and item counts apply, and what a result stores. The static rules
 * take the mode as an argument, and the overrides pass them the MainController flags, read afresh
 * at each call. Those flags must stay put while a battle runs, or its pictures, keys and gauge
 * would disagree.
 */
#include "game/battle/TransformManager.h"

#include <algorithm>

#include "game/common/GameContext.h"
#include "game/common/MainController.h"
#include "game/common/Util.h"
#include "game/results/ItemCatalogue.h"

namespace game {

namespace {
using M = MainController;
}  // namespace

// ---- the rules ---------------------------------------------------------------

int TransformManager::ItemWeight(int k) {
  switch (k) {
    case 1:
      return 5;
    case 2:
      return 8;
    case 3:
      return 12;
    case 4:
      return 15;
    default:
      return 0;
  }
}

std::string TransformManager::OwnedKey(bool gohan, bool challenge, int id) {
  if (challenge) {
    // Ids count from 0 but challenge items from 1, so id 0 asks for item 1.
    const ItemEntry* item = ItemCatalogue::ChallengeItem(gohan, id + 1);
    return item ? item->key : "";
  }
  const ItemEntry* item = ItemCatalogue::Item(gohan, getStageNumber(id), ItemNumber(id));
  return item ? item->key : "";
}

// Ids outside the mode's range add nothing, and a repeated id counts each time. The cap matters
// because EndingTypeOf asks for exactly 100: seven items of weight 15 sum to 105 and still win as
// 100, while six stop at 90.
int TransformManager::GageOf(const std::vector<int>& ids, bool challenge) {
  int sum = 0;
  for (int id : ids) {
    if (challenge) {
      if (id >= 0 && id <= 4) sum += 20;
    } else if (id >= 0 && id < ItemCatalogue::kItemsPerSide) {
      sum += ItemWeight(id % 4 + 1);
    }
  }
  return std::min(sum, 100);
}

// Enough items for OK need not be enough to win: three challenge items are accepted but fill only
// 60, and five stage items reach at most 75.
bool TransformManager::CountAllowed(int count, bool challenge) {
  return count >= (challenge ? 3 : 5) && count <= kMaxPut;
}

// ---- this battle's choices ----------------------------------------------------

void TransformManager::ShowRule() {
  const bool gohan = M::ismodegohan;
  ShowRuleCard(gohan ? RuleImg_Gohan : RuleImg_Pan, gohan, !gohan, gohan);
}

void TransformManager::DressStage() {
  const bool gohan = M::ismodegohan;
  if (eng::UiImage* back = BackImg.get()) back->picture = gohan ? Back_Gohan : Back_Pan;
  if (eng::UiImage* chara = CharaImg.get()) chara->picture = gohan ? Chara_Gohan : Chara_Pan;
}

const std::vector<Sprite>& TransformManager::ItemPictures() const {
  if (M::isomakemode) return M::ismodegohan ? omake_gohan_items : omake_pan_items;
  return M::ismodegohan ? gohan_items : pan_items;
}

std::string TransformManager::OwnedKeyOf(int id) const {
  return OwnedKey(M::ismodegohan, M::isomakemode, id);
}

int TransformManager::GageOfPlaced(const std::vector<int>& ids) const {
  return GageOf(ids, M::isomakemode);
}

bool TransformManager::OkAllowed(int count) const {
  return CountAllowed(count, M::isomakemode);
}

bool TransformManager::Pageable() const {
  // The five bonus items fill one page.
  return !M::isomakemode;
}

int TransformManager::CheckResult() {
  const bool won = EndingTypeOf(current_gage) == 1;
  // Challenge mode stores no outcome. Elsewhere a rice side win sets WIN_G to 1 and WIN_G_NEW to
  // 0.
  if (!M::isomakemode) {
    const std::string side = M::ismodegohan ? "G" : "P";
    const std::string outcome = won ? "WIN_" : "LOSE_";
    SaveData::SetInt(outcome + side, 1);
    SaveData::SetInt(outcome + side + "_NEW", 0);
  }
  return won ? 1 : 3;
}

std::vector<bool> TransformManager::LookSides() const {
  return {M::ismodegohan};
}

const char* TransformManager::BackScene() const {
  return Util::SCENE_STAGESELECT;
}

}  // namespace game
