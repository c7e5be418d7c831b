#pragma once
// The transformation battle at the end of rice, bread and challenge mode: the
// side's character in the middle, its 20 stage items (5 bonus items in
// challenge mode) to dress it with, and only a full gauge wins.
#include <string>
#include <vector>

#include "game/battle/TransformBattle.h"

namespace game {

class TransformManager : public TransformBattle {
 public:
  static constexpr int kMaxPosition = 15;

  // ---- the rules, shared with the tests ----
  static int ItemWeight(int k);
  // The save key that says the item is owned.
  static std::string OwnedKey(bool gohan, bool challenge, int id);
  static int GageOf(const std::vector<int>& ids, bool challenge);
  static bool CountAllowed(int count, bool challenge);
  // 1 won, 3 lost.
  static int EndingTypeOf(int gage) { return gage == 100 ? 1 : 3; }

  std::vector<Sprite> gohan_items, pan_items, omake_gohan_items, omake_pan_items;

 protected:
  void ShowRule() override;
  void DressStage() override;
  const std::vector<Sprite>& ItemPictures() const override;
  std::string OwnedKeyOf(int id) const override;
  int GageOfPlaced(const std::vector<int>& ids) const override;
  bool OkAllowed(int count) const override;
  bool Pageable() const override;
  int LastPosition() const override { return kMaxPosition; }
  int CheckResult() override;
  std::vector<bool> LookSides() const override;
  const char* BackScene() const override;
};

}  // namespace game
