/*
 * Sets up the battle of the rice, bread and challenge modes: it makes the manager, fills its
 * sprites and item lists, then hands it to BuildBattleScreen.
 */
#include "game/battle/TransformScene.h"

#include "engine/core/world.h"
#include "game/battle/BattleScreen.h"
#include "game/battle/TransformManager.h"
#include "game/common/MainController.h"
#include "game/results/ItemCatalogue.h"

namespace game {

void BuildTransformScene(eng::World& world) {
  TransformManager& m = MakeBattleController<TransformManager>(world, "TransformManager");

  m.Back_Gohan = BattlePicture("back_gohan");
  m.Back_Pan = BattlePicture("back_pan");
  // All four lists are loaded whatever the mode, because ItemPictures chooses among them by flag
  // at each call.
  m.gohan_items = ItemSprites(ItemCatalogue::Items(true));
  m.pan_items = ItemSprites(ItemCatalogue::Items(false));
  m.omake_gohan_items = ItemSprites(ItemCatalogue::ChallengeItems(true));
  m.omake_pan_items = ItemSprites(ItemCatalogue::ChallengeItems(false));
  m.RuleImg_Gohan = BattlePicture("rule_gohan");
  m.RuleImg_Pan = BattlePicture("rule_pan");
  LoadSides(m, "rule_text_gohan");

  // Comes last, since it is given a background that must already be loaded; the choice matches the
  // one in DressStage.
  BuildBattleScreen(world, m,
                    {MainController::ismodegohan ? m.Back_Gohan : m.Back_Pan, "rule_food_gohan",
                     "rule_food_pan", "rule_text_01"});
}

}  // namespace game
