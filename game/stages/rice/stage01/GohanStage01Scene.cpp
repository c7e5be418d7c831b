#include "game/stages/rice/stage01/GohanStage01Scene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/LongLivedObjects.h"
#include "game/shell/title/ScreenParts.h"
#include "game/stages/common/HoldButton.h"
#include "game/stages/common/StageFrame.h"
#include "game/stages/rice/stage01/FadeUnderBar.h"
#include "game/stages/rice/stage01/GameManager_G05.h"
#include "game/stages/rice/stage01/GoalMoving.h"
#include "game/stages/rice/stage01/MisoshiruManager.h"
#include "game/stages/rice/stage01/OkazuMoving.h"

namespace game {
namespace {

constexpr const char* kFolder = "Gohan01";

// The camera stands back a little from the usual 10 units, and a step to the
// left, so a side dish in either outer lane (at -2.58 and 2.42, 0.78 across)
// shows whole with a margin. The bowl rides in the upper half, so what rises
// from the counter is in sight for three seconds before it arrives.
constexpr float kCameraHalfHeight = 5.35f;
constexpr eng::Vec2 kCameraAt{-0.08f, 0};
// Where a rising piece starts to thin out, and where it is gone: its top
// edge then just meets the plates along the top of the screen.
constexpr float kFadeFrom = 3.4f;
constexpr float kGoneAt = 4.0f;
constexpr eng::Vec2 kPlayerStart{0, 2.4f};
// Half the drawn bowl is 0.73 units: at this distance it still shows whole.
constexpr float kPlayerEdge = 2.08f;
// In the bowl's own units; drawn at half size, so 0.5 units across the table.
constexpr float kPlayerRadius = 1.0f;
constexpr float kOkazuRadius = 0.38f;
constexpr float kOchaRadius = 0.34f;
// Out of sight above the table, where the goal line waits to be called in.
constexpr eng::Vec2 kGoalStart{0, 6.5f};

constexpr int kItemOrder = 0;
constexpr int kPlayerOrder = 10;
constexpr eng::Color kTableColour{0xFF / 255.0f, 0xF6 / 255.0f, 0xE8 / 255.0f, 1};

Sprite Picture(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

eng::Prefab RisingItem(std::string name, const char* tag, Sprite picture, float radius) {
  return {name, [tag, picture, radius](eng::Object& o) {
            o.set_tag(tag);
            auto& sprite = o.add<eng::SpriteRenderer>();
            sprite.picture = picture;
            sprite.sorting_order = kItemOrder;
            o.add<eng::Rigidbody2D>(eng::BodyType::kKinematic);
            o.add<eng::CircleCollider2D>(radius).set_trigger(true);
            o.add<OkazuMoving>();
            auto& fade = o.add<FadeUnderBar>();
            fade.fadeFrom = kFadeFrom;
            fade.goneAt = kGoneAt;
          }};
}

void BuildPlayer(eng::World& world, GameManager_G05& m) {
  eng::Object& bowl = world.create("player");
  bowl.set_position(kPlayerStart);
  bowl.set_local_scale({MisoshiruManager::kScale, MisoshiruManager::kScale});
  auto& p = bowl.add<MisoshiruManager>();
  p.NomalFace01 = Picture("misoshiru_normal_1");
  p.NomalFace02 = Picture("misoshiru_normal_2");
  p.HitFace = Picture("misoshiru_hit");
  p.gameManager = eng::Ref<GameManager_G05>(&m);
  p.edgeX = kPlayerEdge;
  auto& sprite = bowl.add<eng::SpriteRenderer>();
  sprite.picture = p.NomalFace01;
  sprite.sorting_order = kPlayerOrder;
  // It must not fall: only its sideways speed is ever set.
  bowl.add<eng::Rigidbody2D>(eng::BodyType::kKinematic);
  bowl.add<eng::CircleCollider2D>(kPlayerRadius).set_trigger(true);
  m.player = eng::Ref<eng::Object>(&bowl);
}

// The counter along the bottom with the two move buttons on it; the rising
// pieces come out from under it. The buttons stay clear of the banner ad
// that covers the screen's last 150 pixels.
void BuildControls(eng::Object& canvas, MisoshiruManager& bowl) {
  Image(canvas, "Counter", {0, 1550, 1080, 370}, Picture("counter")).raycast_target = false;
  eng::UiImage& left = Image(canvas, "LeftButton", {46, 1566, 440, 200}, Picture("btn_left"));
  left.object().add<HoldButton>().Bind(bowl, "PushLeftButton", "ReleaseMoveButton");
  eng::UiImage& right = Image(canvas, "RightButton", {594, 1566, 440, 200}, Picture("btn_right"));
  right.object().add<HoldButton>().Bind(bowl, "PushRightButton", "ReleaseMoveButton");
}

}  // namespace

void BuildGohanStage01(eng::World& world) {
  EnsureLongLivedObjects(world);
  GameManager_G05& m = world.create("GameManager_G05").add<GameManager_G05>();
  world.set_controller(m);

  eng::Object& camera = MakeStageCamera(world, kTableColour);
  camera.get<eng::Camera>()->half_height = kCameraHalfHeight;
  camera.set_position(kCameraAt);
  // Baked at the size it is seen through this camera, and hung before it.
  MakeStageBackground(world, Picture("bg")).set_position(kCameraAt);
  BuildPlayer(world, m);

  for (int i = 0; i < GameManager_G05::kOkazuKinds; ++i) {
    const std::string name = "Okazu0" + std::to_string(i + 1);
    m.okazuPrefabs[i] = RisingItem(name, OkazuMoving::kOkazuTag,
                                   Picture("okazu_" + std::to_string(i + 1)), kOkazuRadius);
  }
  m.ochaPrefab = RisingItem("Ocha", OkazuMoving::kOchaTag, Picture("ocha"), kOchaRadius);

  eng::Object& goal = world.create("Goal");
  goal.set_position(kGoalStart);
  goal.add<GoalMoving>();
  m.Goal = eng::Ref<eng::Object>(&goal);

  const GameManager::RuleCard card = LoadRuleCard(kFolder);
  m.Stage1_Img = card.Img;
  m.Stage1_Img_J = card.Img_J;
  m.Stage1_RuleText_J = card.RuleText_J;
  m.Stage1_RuleText_E = card.RuleText_E;
  m.Stage1_RuleText_K = card.RuleText_K;
  m.Stage1_RuleText_S = card.RuleText_S;
  m.Stage1_RuleText_T = card.RuleText_T;

  BuildControls(BuildGameCanvas(world, m), *m.player->get<MisoshiruManager>());
  BuildStageFrame(world, m, {.banner = "StartText", .lives = GameManager_G05::kLives, .gohan = true, .stage = 1});
}

}  // namespace game
