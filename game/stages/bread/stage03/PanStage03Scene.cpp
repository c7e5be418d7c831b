#include "game/stages/bread/stage03/PanStage03Scene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/LongLivedObjects.h"
#include "game/shell/title/ScreenParts.h"
#include "game/stages/bread/stage03/BallMoving.h"
#include "game/stages/bread/stage03/GameManager_P03.h"
#include "game/stages/bread/stage03/PanManager.h"
#include "game/stages/common/HoldButton.h"
#include "game/stages/common/StageFrame.h"

namespace game {
namespace {

constexpr const char* kFolder = "Pan03";
constexpr eng::Color kWall{0xFF / 255.0f, 0xF1 / 255.0f, 0xD6 / 255.0f, 1};

// The bread waits high up, so a throw is in sight for over a second between
// the counter's edge (y = -3.07) and the bread.
constexpr eng::Vec2 kPlayerStart{0, 2.4f};
// Half the drawn bread is about 0.5 units: here it still shows whole.
constexpr float kPlayerEdge = 2.25f;
// In the bread's own units, drawn at half size: 0.8 by 0.7 units, so a throw
// in the next lane (0.8 away) passes it by.
constexpr eng::Vec2 kPlayerSize{1.6f, 1.4f};
constexpr float kItemRadius = 0.26f;

constexpr int kItemOrder = 0;
constexpr int kPlayerOrder = 10;

// Along the counter, clear of the banner ad under it: a move button for
// each thumb and the catch button between them.
constexpr Box kCounter{0, 1550, 1080, 370};
constexpr Box kLeftButton{24, 1572, 300, 190};
constexpr Box kCatchButton{344, 1560, 392, 206};
constexpr Box kRightButton{756, 1572, 300, 190};

Sprite Pic(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

eng::Prefab Thrown(const char* tag, Sprite picture) {
  return {tag, [tag, picture](eng::Object& o) {
            o.set_tag(tag);
            auto& sprite = o.add<eng::SpriteRenderer>();
            sprite.picture = picture;
            sprite.sorting_order = kItemOrder;
            o.add<eng::CircleCollider2D>(kItemRadius).set_trigger(true);
            o.add<BallMoving>();
          }};
}

PanManager& MakeBread(eng::World& world, GameManager_P03& m) {
  eng::Object& o = world.create("player");
  o.set_position(kPlayerStart);
  o.set_local_scale({PanManager::kScale, PanManager::kScale});
  auto& bread = o.add<PanManager>();
  bread.MoveRight = Pic("bread_right");
  bread.MoveLeft = Pic("bread_left");
  bread.CatchFace = Pic("bread_catch");
  bread.CatchFace02 = Pic("bread_ready");
  bread.HitFace = Pic("bread_hit");
  bread.FailFace = Pic("bread_fail");
  bread.gameManager = eng::Ref<GameManager_P03>(&m);
  bread.edgeX = kPlayerEdge;
  auto& sprite = o.add<eng::SpriteRenderer>();
  sprite.picture = bread.MoveRight;
  sprite.sorting_order = kPlayerOrder;
  // It must not fall: only its sideways speed is ever set.
  auto& body = o.add<eng::Rigidbody2D>(eng::BodyType::kKinematic);
  bread.rbody = eng::Ref<eng::Rigidbody2D>(&body);
  o.add<eng::BoxCollider2D>(kPlayerSize).set_trigger(true);
  m.player = eng::Ref<eng::Object>(&o);
  return bread;
}

void HoldControl(eng::Object& canvas, const char* name, Box box, Sprite picture, PanManager& bread,
                 const char* press) {
  Image(canvas, name, box, std::move(picture))
      .object()
      .add<HoldButton>()
      .Bind(bread, press, "ReleaseMoveButton");
}

void BuildControls(eng::Object& canvas, PanManager& bread) {
  Image(canvas, "Counter", kCounter, Pic("counter")).raycast_target = false;
  HoldControl(canvas, "LeftButton", kLeftButton, Pic("btn_left"), bread, "PushLeftButton");
  HoldControl(canvas, "CatchButton", kCatchButton, LoadLocalizedSprite(kFolder, "btn_catch"), bread,
              "PushCatchButton");
  HoldControl(canvas, "RightButton", kRightButton, Pic("btn_right"), bread, "PushRightButton");
}

}  // namespace

void BuildPanStage03(eng::World& world) {
  EnsureLongLivedObjects(world);
  GameManager_P03& m = world.create("GameManager_P03").add<GameManager_P03>();
  world.set_controller(m);

  MakeStageCamera(world, kWall);
  MakeStageBackground(world, Pic("bg"));
  PanManager& bread = MakeBread(world, m);
  m.eggPrefab = Thrown(BallMoving::kEggTag, Pic("egg"));
  m.applePrefab = Thrown(BallMoving::kAppleTag, Pic("apple"));

  const GameManager::RuleCard card = LoadRuleCard(kFolder);
  m.Stage3_Img = card.Img;
  m.Stage3_Img_J = card.Img_J;
  m.Stage3_RuleText_J = card.RuleText_J;
  m.Stage3_RuleText_E = card.RuleText_E;
  m.Stage3_RuleText_K = card.RuleText_K;
  m.Stage3_RuleText_S = card.RuleText_S;
  m.Stage3_RuleText_T = card.RuleText_T;

  BuildControls(BuildGameCanvas(world, m), bread);
  BuildStageFrame(world, m, {.banner = "StartText", .lives = GameManager_P03::kLives, .gohan = false, .stage = 3});
}

}  // namespace game
