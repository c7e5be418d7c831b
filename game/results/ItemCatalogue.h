#pragma once
// Every collectible item of rice, bread and challenge mode: the save key that
// records it, its name in the five languages and the picture that shows it.
// The result screen awards them, the items tab lists them, the battle uses them.
#include <array>
#include <string>

#include "game/common/LocalizeUtil.h"

namespace game {

struct ItemEntry {
  const char* key;                  // holds 1 once the item is owned
  std::array<const char*, 5> name;  // in the order J, E, K, S, T

  const char* Name(Lang lang) const { return name[static_cast<int>(lang)]; }
  // The picture's resource path: "Images/Items/" + the key.
  std::string Picture() const;
};

class ItemCatalogue {
 public:
  static constexpr int kStages = 5;
  static constexpr int kItemsPerStage = 4;
  static constexpr int kItemsPerSide = kStages * kItemsPerStage;

  // A side's items stage by stage, items 1 to 4: item k of stage s is element
  // (s - 1) * 4 + (k - 1).
  static const std::array<ItemEntry, kItemsPerSide>& Items(bool gohan);
  // A side's challenge items: the one of stage s is element s - 1.
  static const std::array<ItemEntry, kStages>& ChallengeItems(bool gohan);

  // One item, or nullptr when the stage (1 to 5) or k (1 to 4) is out of range.
  static const ItemEntry* Item(bool gohan, int stage, int k);
  static const ItemEntry* ChallengeItem(bool gohan, int stage);
};

}  // namespace game
