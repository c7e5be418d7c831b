#include "game/stages/rice/stage03/GohanStage03Scene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/CopyObj.h"
#include "game/common/LongLivedObjects.h"
#include "game/stages/common/StageFrame.h"
#include "game/stages/rice/stage03/BalanceObject.h"
#include "game/stages/rice/stage03/CameraController.h"
#include "game/stages/rice/stage03/GameManager_G01.h"

namespace game {
namespace {

constexpr const char* kFolder = "Gohan03";
constexpr eng::Color kSky{0xBF / 255.0f, 0xE9 / 255.0f, 0xFF / 255.0f, 1};

// The view sits a little above the table's middle, so the piece hanging at
// 4.1 shows whole under the score and the clock, and the tub stays clear of
// the banner ad along the bottom.
constexpr eng::Vec2 kViewAt{0, 0.3f};
// The tub's top is the floor of the pile, a little under the lowest place
// the finger can take a piece, so a piece let go there drops onto it.
constexpr eng::Vec2 kTubAt{0, -3.2f};
constexpr eng::Vec2 kTubSize{3.0f, 0.9f};
// The zone's lower edge is 3.75 above the tub: about seven pieces of pile.
constexpr eng::Vec2 kZoneAt{0, 1.5f};
constexpr eng::Vec2 kZoneSize{5.625f, 1.0f};
// Clouds up the sky, for the view to climb past.
constexpr eng::Vec2 kClouds[] = {
    {-1.7f, 6.2f}, {1.6f, 8.8f}, {-1.3f, 11.6f}, {1.5f, 14.4f}, {-1.5f, 17.2f}};
constexpr float kFriction = 0.8f;

constexpr int kZoneOrder = -50;
constexpr int kBaseOrder = 0;
constexpr int kPieceOrder = 10;

// The turn button, bottom right beside the tub, above the banner ad.
constexpr Box kRotateButton{856, 1536, 200, 200};

struct PieceKind {
  const char* name;
  const char* picture;
  eng::Vec2 box;  // a box of this size, or a circle when radius is set
  float radius;
  float mass;
};
constexpr PieceKind kPieces[GameManager_G01::kPieceKinds] = {
    {"Tamagoyaki", "tamagoyaki", {1.25f, 0.5f}, 0, 1.0f},
    {"Tofu", "tofu", {0.7f, 0.7f}, 0, 0.8f},
    {"Salmon", "salmon", {1.1f, 0.42f}, 0, 0.9f},
    {"Umeboshi", "umeboshi", {}, 0.3f, 0.4f},
    {"Onigiri", "onigiri", {}, 0.42f, 1.0f},
};

Sprite Picture(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

eng::Prefab Piece(const PieceKind& kind) {
  Sprite picture = Picture(kind.picture);
  return {kind.name, [kind, picture](eng::Object& o) {
            auto& sprite = o.add<eng::SpriteRenderer>();
            sprite.picture = picture;
            sprite.sorting_order = kPieceOrder;
            auto& body = o.add<eng::Rigidbody2D>();
            body.set_mass(kind.mass);
            if (kind.radius > 0) {
              o.add<eng::CircleCollider2D>(kind.radius).set_friction(kFriction);
            } else {
              o.add<eng::BoxCollider2D>(kind.box).set_friction(kFriction);
            }
            o.add<BalanceObject>().rigid = eng::Ref<eng::Rigidbody2D>(&body);
          }};
}

eng::SpriteRenderer& SpriteObject(eng::World& world, const char* name, eng::Vec2 at, Sprite picture,
                                  int order) {
  eng::Object& o = world.create(name);
  o.set_position(at);
  auto& sprite = o.add<eng::SpriteRenderer>();
  sprite.picture = std::move(picture);
  sprite.sorting_order = order;
  return sprite;
}

void BuildView(eng::World& world, GameManager_G01& m) {
  eng::Object& rig = world.create("CameraRig");
  rig.set_position(kViewAt);
  eng::Object& camera = MakeStageCamera(world, kSky);
  camera.set_parent(&rig);
  m.mainCamera = eng::Ref<eng::Camera>(camera.get<eng::Camera>());
  MakeStageBackground(world, Picture("bg")).set_position(kViewAt);
  for (const eng::Vec2 at : kClouds) SpriteObject(world, "Cloud", at, Picture("cloud"), -90);

  eng::SpriteRenderer& zone =
      SpriteObject(world, "cameraController", kZoneAt, Picture("zone"), kZoneOrder);
  zone.object().add<eng::BoxCollider2D>(kZoneSize).set_trigger(true);
  zone.object().add<CameraController>();
  m.cameraController = eng::Ref<eng::SpriteRenderer>(&zone);
}

void BuildBase(eng::World& world, GameManager_G01& m) {
  eng::SpriteRenderer& tub = SpriteObject(world, "baseObj", kTubAt, Picture("base"), kBaseOrder);
  tub.object().add<eng::BoxCollider2D>(kTubSize).set_friction(kFriction);
  m.baseObj = eng::Ref<eng::SpriteRenderer>(&tub);
  m.Face = Picture("base_face");
}

}  // namespace

void BuildGohanStage03(eng::World& world) {
  EnsureLongLivedObjects(world);
  GameManager_G01& m = world.create("GameManager_G01").add<GameManager_G01>();
  world.set_controller(m);

  BuildView(world, m);
  BuildBase(world, m);
  for (int i = 0; i < GameManager_G01::kPieceKinds; ++i) m.objects[i] = Piece(kPieces[i]);
  m.CopyObjPrefab = {"CopyObj", [](eng::Object& o) {
                       o.set_tag(GameManager_G01::kCopyObjTag);
                       o.add<CopyObj>();
                     }};

  const GameManager::RuleCard card = LoadRuleCard(kFolder);
  m.Stage3_Img = card.Img;
  m.Stage3_Img_J = card.Img_J;
  m.Stage3_RuleText_J = card.RuleText_J;
  m.Stage3_RuleText_E = card.RuleText_E;
  m.Stage3_RuleText_K = card.RuleText_K;
  m.Stage3_RuleText_S = card.RuleText_S;
  m.Stage3_RuleText_T = card.RuleText_T;

  BuildStageFrame(world, m, {.banner = "StartAnime", .gohan = true, .stage = 3});
  ButtonImage(BuildGameCanvas(world, m), "RotateButton", kRotateButton, Picture("btn_rotate"), m,
              "Rotate");
}

}  // namespace game
