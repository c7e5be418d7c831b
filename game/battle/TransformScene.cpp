#include "game/battle/TransformScene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/render/resources.h"
#include "game/battle/MovingObject.h"
#include "game/battle/TransformManager.h"
#include "game/common/LongLivedObjects.h"
#include "game/common/MainController.h"
#include "game/results/ItemCatalogue.h"
#include "game/shell/title/ScreenParts.h"

namespace game {
namespace {

constexpr const char* kFolder = "Buttle";

Sprite Picture(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

template <std::size_t N>
std::vector<Sprite> ItemPictures(eng::World& world, const std::array<ItemEntry, N>& items) {
  auto* resources = world.service<eng::Resources>();
  std::vector<Sprite> pictures;
  for (const ItemEntry& item : items)
    pictures.push_back(resources ? resources->picture(item.Picture()) : nullptr);
  return pictures;
}

}  // namespace

void BuildTransformScene(eng::World& world) {
  EnsureLongLivedObjects(world);
  eng::Object& controller = world.create("TransformManager");
  TransformManager& m = controller.add<TransformManager>();
  world.set_controller(m);

  m.Back_Gohan = Picture("back_gohan");
  m.Back_Pan = Picture("back_pan");
  m.gohan_items = ItemPictures(world, ItemCatalogue::Items(true));
  m.pan_items = ItemPictures(world, ItemCatalogue::Items(false));
  m.omake_gohan_items = ItemPictures(world, ItemCatalogue::ChallengeItems(true));
  m.omake_pan_items = ItemPictures(world, ItemCatalogue::ChallengeItems(false));
  m.Chara_Gohan = Picture("chara_gohan");
  m.Chara_Pan = Picture("chara_pan");

  eng::Object& screen = MakeScreenRoot(world, "TransformCanvas");
  m.BackImg =
      &FullImage(screen, "BackImg", MainController::ismodegohan ? m.Back_Gohan : m.Back_Pan);

  // The battle layer. The character stands where the put area is, so a drop
  // on it counts; the custom look is the square around it.
  eng::Object& battle = FullElement(screen, "CanvasTransform");
  m.CanvasTransform = &battle;
  Image(battle, "Title", {90, 180, 900, 150}, LoadLocalizedSprite(kFolder, "title"));
  eng::Object& gage = Element(battle, "GageObj", {130, 360, 820, 90});
  m.GageObj = &gage;
  FullImage(gage, "GageBack", Picture("gage_back"));
  eng::UiImage& fill = Image(gage, "GageImg", {10, 10, 800, 70}, Picture("gage_fill"));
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
  eng::UiImage& tray = Image(battle, "FoodFrame", {20, 1190, 1040, 250}, Picture("item_panel"));
  tray.raycast_target = false;
  m.FoodFrame = &tray.object();
  eng::Ref<eng::UiImage>* frames[TransformManager::kFrames] = {&m.ItemA, &m.ItemB, &m.ItemC,
                                                               &m.ItemD, &m.ItemE};
  const char* names[TransformManager::kFrames] = {"ItemA", "ItemB", "ItemC", "ItemD", "ItemE"};
  for (int i = 0; i < TransformManager::kFrames; ++i) {
    // The slot takes the finger: the item on it hides once taken, and the
    // drag it started must still reach the battle.
    eng::UiImage& slot = Image(battle, std::string(names[i]) + "Frame",
                               {150.0f + i * 156, 1232, 156, 156}, Picture("frame"));
    MovingObject& handler = slot.object().add<MovingObject>();
    handler.manager = eng::Ref<TransformManager>(&m);
    handler.frame = i;
    eng::UiImage& item = Image(slot.object(), names[i], {8, 8, 140, 140}, nullptr);
    item.preserve_aspect = true;
    item.raycast_target = false;
    *frames[i] = &item;
  }
  ButtonImage(battle, "LeftButton", {40, 1250, 110, 120}, Picture("arrow_left"), m, "SelectLeft");
  ButtonImage(battle, "RightButton", {930, 1250, 110, 120}, Picture("arrow_right"), m,
              "SelectRight");
  m.OKButton =
      &ButtonImage(battle, "OKButton", {340, 1470, 400, 150}, Picture("btn_ok"), m, "SelectOK");

  // The rule card, shown first.
  eng::Object& rule = FullElement(screen, "CanvasRule");
  m.CanvasRule = &rule;
  m.RuleImg_Gohan = Picture("rule_gohan");
  m.RuleImg_Pan = Picture("rule_pan");
  m.RuleImg = &Image(rule, "RuleImg", {70, 200, 940, 1100}, m.RuleImg_Gohan);
  Image(rule, "RuleTitle", {120, 215, 840, 140}, LoadLocalizedSprite(kFolder, "title"));
  m.RuleFood_Gohan =
      &Image(rule, "RuleFood_Gohan", {360, 390, 360, 360}, Picture("rule_food_gohan"));
  m.RuleFood_Pan = &Image(rule, "RuleFood_Pan", {360, 390, 360, 360}, Picture("rule_food_pan"));
  m.RuleText_Gohan = Picture("rule_text_gohan");
  LoadVariants(kFolder, "rule_text_gohan", m.RuleText_Gohan_E, m.RuleText_Gohan_K,
               m.RuleText_Gohan_S, m.RuleText_Gohan_T);
  m.RuleText_Pan = Picture("rule_text_pan");
  LoadVariants(kFolder, "rule_text_pan", m.RuleText_Pan_E, m.RuleText_Pan_K, m.RuleText_Pan_S,
               m.RuleText_Pan_T);
  m.RuleText = &Image(rule, "RuleText", {110, 780, 860, 130}, m.RuleText_Gohan);
  m.RuleText_01 = &Image(rule, "RuleText_01", {110, 920, 860, 130}, Picture("rule_text_01"));
  LoadVariants(kFolder, "rule_text_01", m.RuleText_01_E, m.RuleText_01_K, m.RuleText_01_S,
               m.RuleText_01_T);
  m.RuleText_02 = &Image(rule, "RuleText_02", {110, 1060, 860, 130}, Picture("rule_text_02"));
  LoadVariants(kFolder, "rule_text_02", m.RuleText_02_E, m.RuleText_02_K, m.RuleText_02_S,
               m.RuleText_02_T);
  ButtonImage(rule, "StartButton", {220, 1200, 640, 200},
              LoadLocalizedSprite("Common", "btn_start"), m, "StartTransform");

  ButtonImage(screen, "BackButton", {16, 36, 130, 130}, Picture("btn_back"), m,
              "PushBackSelectButton");
  eng::Object& shown = FullElement(screen, "CanvasShowImg");
  Image(shown, "ResultImage", {190, 1470, 700, 160}, LoadLocalizedSprite(kFolder, "saved"));
  shown.set_active(false);
  m.CanvasShowImg = &shown;
}

}  // namespace game
