#pragma once
// The items tab: every collectible item of one side as a grid of pictures,
// stage by stage, four to a row. An owned item shows in full colour with its
// name; one not yet owned stays a dark silhouette. It only reads the save
// store. A fill is asked for with SetItems and happens half a second later
// (LoadItems); requests in between are ignored, so a quick double side switch
// cannot build two grids.
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/results/ItemCatalogue.h"

namespace game {

class MenuTabItems : public eng::Behaviour {
 public:
  // The lists of the menus: the main stages' items, the noodle stages' items
  // (the ramen side's tools for rice, the pasta side's for bread), the one
  // challenge item of each stage and the last boss's weapons (both sides).
  static constexpr int kMainList = 1;
  static constexpr int kNoodleList = 2;
  static constexpr int kChallengeList = 3;
  static constexpr int kLastBossList = 5;
  static constexpr double kLoadDelay = 0.5;

  // The grid's parent; every fill empties it and builds it again.
  eng::Ref<eng::Object> ContentsParent;
  bool isInit = false;
  bool isModeGohan = true;
  bool isLoading = false;
  int current_list = kMainList;
  // Where the first row starts in ContentsParent.
  float gridLeft = 0, gridTop = 0;
  // Called with the cell's index when an owned item is tapped.
  std::function<void(const ItemEntry&)> onSelect;

  MenuTabItems();

  virtual void SetItems(bool ismodegohan);
  void LoadItems();

  // The cells' names: "GohanItems[9]" is item 2 of rice stage 3.
  static std::string CellName(bool gohan, int index);
  static std::string PictureName(bool gohan, int index);
  static std::string LabelName(bool gohan, int index);
  // The items of a side in the list, as their grid shows them.
  static const ItemEntry* Entries(bool gohan, int list, int& count);
  static bool Owned(const ItemEntry& item);

 protected:
  // Empties the grid and fills it again half a second later.
  void Refill();
  // After each fill.
  virtual void OnFilled() {}
};

}  // namespace game
