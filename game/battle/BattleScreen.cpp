#include "game/battle/BattleScreen.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/battle/MovingObject.h"
#include "game/battle/TransformBattle.h"

namespace game {
namespace {

constexpr const char* kFolder = "Buttle";

}  // namespace

Sprite BattlePicture(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

void LoadSides(TransformBattle& m, const std::string& gohan_line) {
  m.Chara_Gohan = BattlePicture("chara_gohan");
  m.Chara_Pan = BattlePicture("chara_pan");
  m.RuleText_Gohan = BattlePicture(gohan_line);
  LoadVariants(kFolder, gohan_line, m.RuleText_Gohan_E, m.RuleText_Gohan_K, m.RuleText_Gohan_S,
               m.RuleText_Gohan_T);
  m.RuleText_Pan = BattlePicture("rule_text_pan");
  LoadVariants(kFolder, "rule_text_pan", m.RuleText_Pan_E, m.RuleText_Pan_K, m.RuleText_Pan_S,
               m.RuleText_Pan_T);
}

std::vector<Sprite> ItemSprites(std::span<const ItemEntry> items) {
  std::vector<Sprite> pictures;
  for (const ItemEntry& item : items)
    pictures.push_back(LoadSprite(std::string("Items/") + item.key));
  return pictures;
}

eng::Object& BuildBattleScreen(eng::World& world, TransformBattle& m, const BattleArt& art) {
  // Nothing of the battle lives in the world; the camera is here for its
  // clear colour. While the look is taken the background is hidden, and a
  // clear to transparent makes the look a clean cut-out of the character.
  world.create("Main Camera").add<eng::Camera>().background = {0, 0, 0, 0};
  eng::Object& screen = MakeScreenRoot(world, "TransformCanvas");
  m.BackImg = &FullImage(screen, "BackImg", art.back);

  // The battle layer. The character stands where the put area is, so a drop
  // on it counts; the custom look is the square around it.
  eng::Object& battle = FullElement(screen, "CanvasTransform");
  m.CanvasTransform = &battle;
  Image(battle, "Title", {90, 180, 900, 150}, LoadLocalizedSprite(kFolder, "title"));
  eng::Object& gage = Element(battle, "GageObj", {130, 360, 820, 90});
  m.GageObj = &gage;
  FullImage(gage, "GageBack", BattlePicture("gage_back"));
  eng::UiImage& fill = Image(gage, "GageImg", {10, 10, 800, 70}, BattlePicture("gage_fill"));
  fill.fill_method = eng::FillMethod::horizontal;
  m.GageImg = &fill;
  m.CharaImg = &Image(battle, "CharaImg", {300, 680, 480, 480}, m.Chara_Gohan);
  m.CharaImg->raycast_target = false;
  // The look: the character and what it wears, from above the gauge's foot
  // to the tray's top (y up from the screen's centre, as it is read back).
  m.CaptureArea_w = 640;
  m.CaptureArea_h = 600;
  m.CaptureArea_x = 0;
  m.CaptureArea_y = 70;

  // The tray under the frames; the judgement clears it away.
  eng::UiImage& tray =
      Image(battle, "FoodFrame", {20, 1190, 1040, 250}, BattlePicture("item_panel"));
  tray.raycast_target = false;
  m.FoodFrame = &tray.object();
  eng::Ref<eng::UiImage>* frames[TransformBattle::kFrames] = {&m.ItemA, &m.ItemB, &m.ItemC,
                                                              &m.ItemD, &m.ItemE};
  const char* names[TransformBattle::kFrames] = {"ItemA", "ItemB", "ItemC", "ItemD", "ItemE"};
  for (int i = 0; i < TransformBattle::kFrames; ++i) {
    // The slot takes the finger: the item on it hides once taken, and the
    // drag it started must still reach the battle.
    eng::UiImage& slot = Image(battle, std::string(names[i]) + "Frame",
                               {150.0f + i * 156, 1232, 156, 156}, BattlePicture("frame"));
    MovingObject& handler = slot.object().add<MovingObject>();
    handler.manager = eng::Ref<TransformBattle>(&m);
    handler.frame = i;
    eng::UiImage& item = Image(slot.object(), names[i], {8, 8, 140, 140}, nullptr);
    item.preserve_aspect = true;
    item.raycast_target = false;
    *frames[i] = &item;
  }
  ButtonImage(battle, "LeftButton", {40, 1250, 110, 120}, BattlePicture("arrow_left"), m,
              "SelectLeft");
  ButtonImage(battle, "RightButton", {930, 1250, 110, 120}, BattlePicture("arrow_right"), m,
              "SelectRight");
  m.OKButton = &ButtonImage(battle, "OKButton", {340, 1470, 400, 150}, BattlePicture("btn_ok"), m,
                            "SelectOK");

  // The rule card, shown first.
  eng::Object& rule = FullElement(screen, "CanvasRule");
  m.CanvasRule = &rule;
  m.RuleImg = &Image(rule, "RuleImg", {70, 200, 940, 1100}, m.RuleImg_Gohan);
  Image(rule, "RuleTitle", {120, 215, 840, 140}, LoadLocalizedSprite(kFolder, "title"));
  m.RuleFood_Gohan =
      &Image(rule, "RuleFood_Gohan", {360, 390, 360, 360}, BattlePicture(art.rule_food_gohan));
  m.RuleFood_Pan =
      &Image(rule, "RuleFood_Pan", {360, 390, 360, 360}, BattlePicture(art.rule_food_pan));
  m.RuleText = &Image(rule, "RuleText", {110, 780, 860, 130}, m.RuleText_Gohan);
  m.RuleText_01 =
      &Image(rule, "RuleText_01", {110, 920, 860, 130}, BattlePicture(art.rule_text_01));
  LoadVariants(kFolder, art.rule_text_01, m.RuleText_01_E, m.RuleText_01_K, m.RuleText_01_S,
               m.RuleText_01_T);
  m.RuleText_02 = &Image(rule, "RuleText_02", {110, 1060, 860, 130}, BattlePicture("rule_text_02"));
  LoadVariants(kFolder, "rule_text_02", m.RuleText_02_E, m.RuleText_02_K, m.RuleText_02_S,
               m.RuleText_02_T);
  ButtonImage(rule, "StartButton", {220, 1200, 640, 200},
              LoadLocalizedSprite("Common", "btn_start"), m, "StartTransform");

  ButtonImage(screen, "BackButton", {16, 36, 130, 130}, BattlePicture("btn_back"), m,
              "PushBackSelectButton");
  eng::Object& shown = FullElement(screen, "CanvasShowImg");
  Image(shown, "ResultImage", {190, 1470, 700, 160}, LoadLocalizedSprite(kFolder, "saved"));
  shown.set_active(false);
  m.CanvasShowImg = &shown;
  return gage;
}

}  // namespace game
