/*
 * Sets up the noodle battle: the manager with its sprites for all three kinds, then the shared
 * screen, then the two pieces this mode adds, the boss's food on the rule card and the marker on
 * the gauge. Both additions hang on objects that BuildBattleScreen provides, so they have to
 * follow it.
 */
#include "game/battle/TransformScene_Ex.h"

#include "engine/core/world.h"
#include "game/battle/BattleScreen.h"
#include "game/battle/TransformManager_Ex.h"
#include "game/common/MainController.h"

namespace game {

void BuildTransformScene_Ex(eng::World& world) {
  using M = MainController;
  using Ex = TransformManager_Ex;
  Ex& m = MakeBattleController<Ex>(world, "TransformManager_Ex");

  m.Back_Gohan = BattlePicture("ex_back_ramen");
  m.Back_Pan = BattlePicture("ex_back_pasta");
  m.Back_GohanPan = BattlePicture("ex_back_boss");
  m.ramen_gohan_items = ItemSprites(ItemCatalogue_Ex::Items(NoodleSide::Ramen));
  m.pasta_pan_items = ItemSprites(ItemCatalogue_Ex::Items(NoodleSide::Pasta));
  m.boss_items = ItemSprites(ItemCatalogue_Ex::Items(NoodleSide::LastBoss));
  m.Chara_GohanPan = BattlePicture("ex_chara_gohanpan");
  m.RuleImg_Gohan = BattlePicture("ex_rule_ramen");
  m.RuleImg_Pan = BattlePicture("ex_rule_pasta");
  m.RuleImg_GohanPan = BattlePicture("ex_rule_boss");
  // The boss is fought with rice and bread together; its card reads the rice
  // side's line, so on this card that line names both.
  const Ex::Kind kind = Ex::KindOf(M::isboss, M::isramen);
  const char* gohan_line = kind == Ex::Kind::LastBoss ? "ex_rule_text_boss" : "rule_text_gohan";
  LoadSides(m, gohan_line);

  const Sprite& back = kind == Ex::Kind::LastBoss ? m.Back_GohanPan
                       : kind == Ex::Kind::Ramen  ? m.Back_Gohan
                                                  : m.Back_Pan;
  eng::Object& gage = BuildBattleScreen(
      world, m, {back, "ex_rule_food_ramen", "ex_rule_food_pasta", "ex_rule_text_01"});
  if (eng::Object* rule = m.CanvasRule.get())
    m.RuleFood_GohanPan = &Image(*rule, "RuleFood_GohanPan", {360, 390, 360, 360},
                                 BattlePicture("ex_rule_food_boss"));

  // The rival's line: the gauge this opponent needs, over the fill.
  const float line = 10 + 800 * Ex::Threshold(kind, M::selectStage) / 100.0f;
  // A threshold of 30 puts the line at 250, 65 at 530 and 100 at 810. The marker is 48 wide, so
  // starting 24 to the left centres it there: 226 for 250. It is no raycast target, so it cannot
  // catch a touch meant for something beneath it.
  Image(gage, "GageLine", {line - 24, -22, 48, 134}, BattlePicture("ex_gage_line")).raycast_target =
      false;
}

}  // namespace game
