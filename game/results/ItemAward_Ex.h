#pragma once
// Which item a noodle clear earns: the score's band picks one of the stage's
// four items, as in rice and bread mode, with bands of the noodle stages.
#include "game/results/ItemAward.h"
#include "game/results/ItemCatalogue_Ex.h"

namespace game {

class ItemAward_Ex {
 public:
  // The bands of a side's stage, or nullptr for a stage the side lacks.
  static const ScoreBands* Bands(NoodleSide side, int stage);

  // The side whose stage just ended: the last boss when isboss, else ramen
  // when isramen, else pasta.
  static NoodleSide PlayedSide();

  // The award of the clear window, from the side, selectStage and
  // resultScore: writes the item's key as owned (again, when it already is)
  // and returns the item to show. Nothing happens for a stage the side lacks.
  static const ItemEntry* GetItem();
};

}  // namespace game
