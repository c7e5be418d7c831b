#pragma once
// The screen every transformation battle is fought on: the rule card over the
// lit stage, then the character, its five item frames on their tray, the
// gauge and OK. A battle's scene fills in its own pictures around it.
#include <span>
#include <string>
#include <vector>

#include "game/results/ItemCatalogue.h"
#include "game/shell/title/ScreenParts.h"

namespace eng {
class World;
}

namespace game {

class TransformBattle;

// Pictures under Images/Buttle/ that differ between kinds of battle.
struct BattleArt {
  Sprite back;  // behind the rule card
  std::string rule_food_gohan, rule_food_pan;
  // The first shared line of the rule card (the second is the same for all).
  std::string rule_text_01;
};

Sprite BattlePicture(const std::string& name);
// The items' pictures, in the items' order.
std::vector<Sprite> ItemSprites(std::span<const ItemEntry> items);

// Builds the screen on `m`, whose backgrounds, characters, rule card
// pictures and side lines are already set. Returns the gauge, for a battle
// that marks it.
eng::Object& BuildBattleScreen(eng::World& world, TransformBattle& m, const BattleArt& art);

}  // namespace game
