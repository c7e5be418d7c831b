#include "game/stages/bread/stage04/PanStage04Scene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/common/LongLivedObjects.h"
#include "game/stages/bread/stage04/GameManager_P01.h"
#include "game/stages/common/StageFrame.h"

namespace game {
namespace {

constexpr const char* kFolder = "Pan04";
constexpr eng::Color kWall{0xFF / 255.0f, 0xF3 / 255.0f, 0xD6 / 255.0f, 1};

// The toaster stands on the shelf in the upper half; the slice it pops up
// shows above it, partly behind it, as if jumping out of the slot.
constexpr Box kToaster{250, 470, 580, 450};
constexpr Box kPan{390, 250, 300, 300};
constexpr Box kToasterResult{800, 330, 220, 220};
// The glass stands on the table, centred under the marked line's x (540 - 33)
// so the five heights of the line meet its drawn levels, well above the
// banner ad at the bottom of the screen.
constexpr Box kMilk{307, 1150, 400, 560};
constexpr Box kMilkSen{0, 0, 440, 56};
constexpr Box kMilkResult{760, 1180, 220, 220};

Sprite Pic(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

// A picture on the play field that the finger passes through.
eng::UiImage& Mark(eng::Object& canvas, const char* name, Box box, Sprite picture) {
  eng::UiImage& image = Image(canvas, name, box, std::move(picture));
  image.raycast_target = false;
  return image;
}

void LoadSprites(GameManager_P01& m) {
  m.Toaster_01 = Pic("Toaster_01");
  m.Toaster_02 = Pic("Toaster_02");
  m.Toaster_03 = Pic("Toaster_03");
  m.Toaster_04 = Pic("Toaster_04");
  m.Toaster_05 = Pic("Toaster_05");
  m.Pan_01 = Pic("Pan_01");
  m.Pan_02 = Pic("Pan_02");
  m.Pan_03 = Pic("Pan_03");
  m.Pan_04 = Pic("Pan_04");
  m.Milk_01 = Pic("Milk_01");
  m.Milk_02 = Pic("Milk_02");
  m.Milk_03 = Pic("Milk_03");
  m.Milk_04 = Pic("Milk_04");
  m.Milk_05 = Pic("Milk_05");
  m.Milk_06 = Pic("Milk_06");
  m.Milk_07 = Pic("Milk_07");
  m.ResultOK = Pic("ResultOK");
  m.ResultNG = Pic("ResultNG");

  const GameManager::RuleCard card = LoadRuleCard(kFolder);
  m.Stage4_Img = card.Img;
  m.Stage4_Img_J = card.Img_J;
  m.Stage4_RuleText_J = card.RuleText_J;
  m.Stage4_RuleText_E = card.RuleText_E;
  m.Stage4_RuleText_K = card.RuleText_K;
  m.Stage4_RuleText_S = card.RuleText_S;
  m.Stage4_RuleText_T = card.RuleText_T;
}

void BuildToaster(eng::Object& canvas, GameManager_P01& m) {
  eng::UiImage& pan = Mark(canvas, "Pan", kPan, m.Pan_03);
  m.Pan = eng::Ref<eng::UiImage>(&pan);
  eng::UiImage& empty = Mark(canvas, "Toaster_Obj", kToaster, Pic("Toaster_Obj"));
  empty.object().set_active(false);
  m.Toaster_Obj = eng::Ref<eng::Object>(&empty.object());
  eng::UiImage& toaster = ButtonImage(canvas, "Toaster", kToaster, m.Toaster_01, m, "ToasterTap");
  m.Toaster = eng::Ref<eng::UiImage>(&toaster);
  eng::UiImage& result = Mark(canvas, "Toaster_Result", kToasterResult, m.ResultOK);
  m.Toaster_Result = eng::Ref<eng::UiImage>(&result);
}

void BuildGlass(eng::Object& canvas, GameManager_P01& m) {
  eng::UiImage& milk = ButtonImage(canvas, "Milk", kMilk, m.Milk_01, m, "MilkTap");
  m.Milk = eng::Ref<eng::UiImage>(&milk);
  eng::UiImage& line = Mark(canvas, "Milk_Sen", kMilkSen, Pic("Milk_Sen"));
  line.object().set_local_position({GameManager_P01::kMilkSenX, GameManager_P01::kMilkSenY[0]});
  m.Milk_Sen = eng::Ref<eng::Object>(&line.object());
  eng::UiImage& result = Mark(canvas, "Milk_Result", kMilkResult, m.ResultOK);
  m.Milk_Result = eng::Ref<eng::UiImage>(&result);
}

}  // namespace

void BuildPanStage04(eng::World& world) {
  EnsureLongLivedObjects(world);
  GameManager_P01& m = world.create("GameManager_P01").add<GameManager_P01>();
  world.set_controller(m);

  MakeStageCamera(world, kWall);
  MakeStageBackground(world, Pic("bg"));
  LoadSprites(m);

  eng::Object& game = BuildGameCanvas(world, m);
  BuildToaster(game, m);
  BuildGlass(game, m);
  BuildStageFrame(world, m, {.banner = "StartText", .lives = GameManager_P01::kLives, .gohan = false, .stage = 4});
}

}  // namespace game
