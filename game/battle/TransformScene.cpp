#include "game/battle/TransformScene.h"

#include "engine/core/world.h"
#include "game/battle/BattleScreen.h"
#include "game/battle/TransformManager.h"
#include "game/common/LongLivedObjects.h"
#include "game/common/MainController.h"
#include "game/results/ItemCatalogue.h"

namespace game {

void BuildTransformScene(eng::World& world) {
  EnsureLongLivedObjects(world);
  eng::Object& controller = world.create("TransformManager");
  TransformManager& m = controller.add<TransformManager>();
  world.set_controller(m);

  m.Back_Gohan = BattlePicture("back_gohan");
  m.Back_Pan = BattlePicture("back_pan");
  m.gohan_items = ItemSprites(ItemCatalogue::Items(true));
  m.pan_items = ItemSprites(ItemCatalogue::Items(false));
  m.omake_gohan_items = ItemSprites(ItemCatalogue::ChallengeItems(true));
  m.omake_pan_items = ItemSprites(ItemCatalogue::ChallengeItems(false));
  m.Chara_Gohan = BattlePicture("chara_gohan");
  m.Chara_Pan = BattlePicture("chara_pan");
  m.RuleImg_Gohan = BattlePicture("rule_gohan");
  m.RuleImg_Pan = BattlePicture("rule_pan");
  m.RuleText_Gohan = BattlePicture("rule_text_gohan");
  LoadVariants("Buttle", "rule_text_gohan", m.RuleText_Gohan_E, m.RuleText_Gohan_K,
               m.RuleText_Gohan_S, m.RuleText_Gohan_T);
  m.RuleText_Pan = BattlePicture("rule_text_pan");
  LoadVariants("Buttle", "rule_text_pan", m.RuleText_Pan_E, m.RuleText_Pan_K, m.RuleText_Pan_S,
               m.RuleText_Pan_T);

  BuildBattleScreen(world, m,
                    {MainController::ismodegohan ? m.Back_Gohan : m.Back_Pan, "rule_food_gohan",
                     "rule_food_pan", "rule_text_01"});
}

}  // namespace game
