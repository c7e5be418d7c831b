#pragma once
// Which item a clear earns. Nothing here is random: in rice and bread mode the
// score's band picks one of the stage's four items, in challenge mode every
// stage has one item of its own.
#include <array>

#include "game/results/ItemCatalogue.h"

namespace game {

struct ScoreBands {
  // Inclusive score ranges of items 1 to 3, tested in that order; any other
  // score earns item 4, a negative one included.
  std::array<std::array<int, 2>, 3> range;

  int Band(int score) const;
  // Item 1's range starts at the lowest clearing score.
  int ClearThreshold() const { return range[0][0]; }
};

class ItemAward {
 public:
  // The bands of a side's stage, or nullptr outside stages 1 to 5.
  static const ScoreBands* Bands(bool gohan, int stage);

  // The award of the clear window, from isomakemode, ismodegohan, selectStage
  // and resultScore: writes the item's key as owned (again, when it already
  // is) and returns the item to show. Nothing happens outside stages 1 to 5.
  static const ItemEntry* GetItem();
};

}  // namespace game
