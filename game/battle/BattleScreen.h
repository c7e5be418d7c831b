#pragma once
// The screen every transformation battle is fought on: the rule card over the
// lit stage, then the character, its five item frames on their tray, the
// gauge and OK. A battle's scene fills in its own pictures around it.
#include <span>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/common/LongLivedObjects.h"
#include "game/results/ItemCatalogue.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class TransformBattle;

// Pictures under Images/Buttle/ that differ between kinds of battle.
struct BattleArt {
  Sprite back;  // behind the rule card
  std::string rule_food_gohan, rule_food_pan;
  // The first shared line of the rule card (the second is the same for all).
  std::string rule_text_01;
};

// The battle's controller on a fresh scene, the long-lived objects beside it.
template <class T>
T& MakeBattleController(eng::World& world, const char* name) {
  EnsureLongLivedObjects(world);
  T& m = world.create(name).add<T>();
  world.set_controller(m);
  return m;
}

Sprite BattlePicture(const std::string& name);
// The two sides as every battle shows them: their characters, and their
// lines on the rule card in the five languages (the rice side's as named).
void LoadSides(TransformBattle& m, const std::string& gohan_line);
// The items' pictures, in the items' order.
std::vector<Sprite> ItemSprites(std::span<const ItemEntry> items);

// Builds the screen on `m`, whose backgrounds, characters, rule card
// pictures and side lines are already set. Returns the gauge, for a battle
// that marks it.
eng::Object& BuildBattleScreen(eng::World& world, TransformBattle& m, const BattleArt& art);

}  // namespace game
