/*
 * Supplies TransformBattle with the rules of noodle mode. Current turns the MainController flags
 * into a Kind at each call, and that Kind picks the pictures, item range, weights and keys. The
 * placed ids become a gauge capped at 100, which CheckResult holds against the threshold of the
 * rival's rank to settle the ending. The flags and selectStage must not change in mid-battle,
 * since nothing here keeps a copy.
 */
#include "game/battle/TransformManager_Ex.h"

#include <algorithm>

#include "game/common/GameContext.h"
#include "game/common/MainController.h"
#include "game/common/SetActive.h"
#include "game/common/Util.h"

namespace game {

namespace {
using M = MainController;
using Kind = TransformManager_Ex::Kind;
}  // namespace

// ---- the rules ---------------------------------------------------------------

Kind TransformManager_Ex::KindOf(bool isboss, bool isramen) {
  if (isboss) return Kind::LastBoss;
  return isramen ? Kind::Ramen : Kind::Pasta;
}

Kind TransformManager_Ex::Current() {
  return KindOf(M::isboss, M::isramen);
}

int TransformManager_Ex::ItemCount(Kind kind) {
  return ItemCatalogue_Ex::Stages(kind) * ItemCatalogue_Ex::kItemsPerStage;
}

// The highest first id that still fills all five frames: 12 items give 7, for ids 7 to 11, and 16
// items give 11.
int TransformManager_Ex::LastPositionOf(Kind kind) {
  return ItemCount(kind) - kFrames;
}

std::string TransformManager_Ex::OwnedKey(Kind kind, int id) {
  // The limit depends on the kind: id 12 is a boss item but has no key in a ramen or pasta battle.
  if (id < 0 || id >= ItemCount(kind)) return "";
  const ItemEntry* item = ItemCatalogue_Ex::Item(kind, getStageNumber(id), ItemNumber(id));
  return item ? item->key : "";
}

int TransformManager_Ex::ItemWeight(Kind kind, int k) {
  static constexpr int noodle[] = {5, 10, 15, 20};
  static constexpr int boss[] = {5, 8, 12, 15};
  // k counts from 1 and the tables from 0; this check keeps the index inside them.
  if (k < 1 || k > 4) return 0;
  return kind == Kind::LastBoss ? boss[k - 1] : noodle[k - 1];
}

int TransformManager_Ex::GageOf(Kind kind, const std::vector<int>& ids) {
  int sum = 0;
  for (int id : ids)
    if (id >= 0 && id < ItemCount(kind)) sum += ItemWeight(kind, ItemNumber(id));
  return std::min(sum, 100);
}

int TransformManager_Ex::Threshold(Kind kind, int stage) {
  if (kind == Kind::LastBoss) return 100;
  // Three ramen items of number 4 weigh 20 each and make 60, which beats rank 1 at 30 but not rank
  // 2 at 65. Ranks other than 1 and 2 need a full gauge.
  if (stage == 1) return 30;
  if (stage == 2) return 65;
  return 100;
}

std::string TransformManager_Ex::WinKey(Kind kind, int stage) {
  if (kind == Kind::LastBoss) return "WIN_EX_LB";
  // Ranks outside 1 to 3 have no key; CheckResult then skips the save, yet the battle still counts
  // as won.
  if (stage < 1 || stage > 3) return "";
  return SaveKey::Stage(kind == Kind::Ramen ? "WIN_EX_G" : "WIN_EX_P", stage);
}

// ---- this battle's choices ----------------------------------------------------

void TransformManager_Ex::ShowRule() {
  const Kind kind = Current();
  // The boss card turns off both single foods and shows this combined picture instead. It reads
  // the rice side's line, where the scene has put the boss text.
  SetActive(RuleFood_GohanPan, kind == Kind::LastBoss);
  if (kind == Kind::LastBoss)
    ShowRuleCard(RuleImg_GohanPan, false, false, true);
  else if (kind == Kind::Ramen)
    ShowRuleCard(RuleImg_Gohan, true, false, true);
  else
    ShowRuleCard(RuleImg_Pan, false, true, false);
}

void TransformManager_Ex::DressStage() {
  const Kind kind = Current();
  const Sprite& back = kind == Kind::LastBoss ? Back_GohanPan
                       : kind == Kind::Ramen  ? Back_Gohan
                                              : Back_Pan;
  const Sprite& chara = kind == Kind::LastBoss ? Chara_GohanPan
                        : kind == Kind::Ramen  ? Chara_Gohan
                                               : Chara_Pan;
  if (eng::UiImage* img = BackImg.get()) img->picture = back;
  if (eng::UiImage* img = CharaImg.get()) img->picture = chara;
}

const std::vector<Sprite>& TransformManager_Ex::ItemPictures() const {
  switch (Current()) {
    case Kind::LastBoss:
      return boss_items;
    case Kind::Ramen:
      return ramen_gohan_items;
    default:
      return pasta_pan_items;
  }
}

std::string TransformManager_Ex::OwnedKeyOf(int id) const {
  return OwnedKey(Current(), id);
}

int TransformManager_Ex::GageOfPlaced(const std::vector<int>& ids) const {
  return GageOf(Current(), ids);
}

int TransformManager_Ex::LastPosition() const {
  return LastPositionOf(Current());
}

int TransformManager_Ex::CheckResult() {
  const Kind kind = Current();
  const bool won = EndingTypeOf(kind, M::selectStage, current_gage) == 1;
  // A loss writes nothing, so the key of an earlier win stays.
  if (won)
    if (const std::string key = WinKey(kind, M::selectStage); !key.empty())
      SaveData::SetInt(key, 1);
  return won ? 1 : 3;
}

std::vector<bool> TransformManager_Ex::LookSides() const {
  switch (Current()) {
    case Kind::LastBoss:
      return {true, false};
    case Kind::Ramen:
      return {true};
    default:
      return {false};
  }
}

const char* TransformManager_Ex::BackScene() const {
  return Util::SCENE_EX_STAGE_SELECT;
}

}  // namespace game
