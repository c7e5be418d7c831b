#pragma once
// Every collectible item of noodle mode: the ramen side's kitchen tools, the
// pasta side's and the last boss's weapons, four to a stage. The noodle
// result screen awards them, the items tab lists them, the noodle battle
// uses them. Each is named and pictured like the main items (ItemEntry).
#include <span>

#include "game/results/ItemCatalogue.h"

namespace game {

// The three sides of noodle mode.
enum class NoodleSide { Ramen, Pasta, LastBoss };

class ItemCatalogue_Ex {
 public:
  static constexpr int kItemsPerStage = 4;
  static constexpr int kRamenStages = 3;
  static constexpr int kPastaStages = 3;
  static constexpr int kLastBossStages = 4;

  // 3 on the ramen and pasta sides, 4 on the last boss's.
  static int Stages(NoodleSide side);

  // A side's items stage by stage, items 1 to 4: item k of stage s is element
  // (s - 1) * 4 + (k - 1).
  static std::span<const ItemEntry> Items(NoodleSide side);

  // One item, or nullptr when the stage is not one of the side's or k is not
  // 1 to 4.
  static const ItemEntry* Item(NoodleSide side, int stage, int k);
};

}  // namespace game
