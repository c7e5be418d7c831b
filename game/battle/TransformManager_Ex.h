#pragma once
// The transformation battle of noodle mode. Three kinds: the rice side
// against the ramen rivals, the bread side against the pasta rivals (12 items
// of three stages each), and both sides together against the last boss (16
// items of four stages). Ramen and pasta rivals get stronger by rank: a
// weaker one falls to a part-filled gauge, the last one and the boss only to
// a full one. The boss's look joins both sides' albums.
#include <string>
#include <vector>

#include "game/battle/TransformBattle.h"
#include "game/results/ItemCatalogue_Ex.h"

namespace game {

class TransformManager_Ex : public TransformBattle {
 public:
  using Kind = NoodleSide;

  // ---- the rules, shared with the tests ----
  // From the game-state fields: the boss first, then ramen or pasta.
  static Kind KindOf(bool isboss, bool isramen);
  static int ItemCount(Kind kind);
  static int LastPositionOf(Kind kind);
  // The save key that says the item is owned; empty past the kind's items.
  static std::string OwnedKey(Kind kind, int id);
  static int ItemWeight(Kind kind, int k);
  static int GageOf(Kind kind, const std::vector<int>& ids);
  // The gauge needed to beat the rival of rank `stage` (the boss has one).
  static int Threshold(Kind kind, int stage);
  // 1 won, 3 lost.
  static int EndingTypeOf(Kind kind, int stage, int gage) {
    return gage >= Threshold(kind, stage) ? 1 : 3;
  }
  // The key a win stores; empty when a rank has none.
  static std::string WinKey(Kind kind, int stage);
  static bool CountAllowed(int count) { return count >= 5 && count <= kMaxPut; }

  Sprite Back_GohanPan;
  std::vector<Sprite> ramen_gohan_items, pasta_pan_items, boss_items;
  eng::Ref<eng::UiImage> RuleFood_GohanPan;
  Sprite RuleImg_GohanPan, Chara_GohanPan;

 protected:
  void ShowRule() override;
  void DressStage() override;
  const std::vector<Sprite>& ItemPictures() const override;
  std::string OwnedKeyOf(int id) const override;
  int GageOfPlaced(const std::vector<int>& ids) const override;
  bool OkAllowed(int count) const override { return CountAllowed(count); }
  bool Pageable() const override { return true; }
  int LastPosition() const override;
  int CheckResult() override;
  std::vector<bool> LookSides() const override;
  const char* BackScene() const override;

 private:
  static Kind Current();
};

}  // namespace game
