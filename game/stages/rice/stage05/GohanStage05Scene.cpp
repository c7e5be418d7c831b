/*
 * Builds the whole vegetable slingshot stage in an empty world and wires its parts together. The
 * manager comes first, because the bed and the ball store their pieces in its fields. The ball and
 * the manager then hold references to each other: drags travel from the grip through PullArea to
 * the ball, and the ball reports its judgements back to the manager. The pictures loaded here are
 * kept in both, so that they can change a sprite during play without loading again.
 */
#include "game/stages/rice/stage05/GohanStage05Scene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/LongLivedObjects.h"
#include "game/shell/title/ScreenParts.h"
#include "game/stages/common/StageFrame.h"
#include "game/stages/rice/stage05/GameManager_G03.h"
#include "game/stages/rice/stage05/PullArea.h"
#include "game/stages/rice/stage05/PullObjectManager.h"

namespace game {
namespace {

constexpr const char* kFolder = "Gohan05";
constexpr eng::Color kTableColour{0xFF / 255.0f, 0xF6 / 255.0f, 0xE8 / 255.0f, 1};

// The bed's outline, a little inside its picture (240x200 pixels).
constexpr eng::Vec2 kBedSize{1.1f, 0.86f};
// The faces sit on the front of the tub, under the bran.
constexpr eng::Vec2 kFaceAt{0, -0.16f};
// Round enough to count a vegetable that only grazes the bed's rim.
constexpr float kBallRadius = 0.3f;
// The grip: a generous patch of screen around the waiting vegetable (its
// centre 480 pixels under the screen's), so a child's thumb need not aim.
constexpr Box kGrip{330, 1270, 420, 340};

// Draw orders: the faces (1) lie over the tub (0), the vegetable (20) covers the arrow (10), and
// the judgement mark (30) tops them.
constexpr int kBedOrder = 0;
constexpr int kFaceOrder = 1;
constexpr int kArrowOrder = 10;
constexpr int kBallOrder = 20;
constexpr int kMarkOrder = 30;

Sprite Picture(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

// Returns the renderer rather than the object, so a caller can change the picture later and still
// reach the object through it. No parent is set here; BuildBed does that for its own pieces.
eng::SpriteRenderer& SpriteObject(eng::World& world, const char* name, Sprite picture, int order) {
  eng::Object& o = world.create(name);
  auto& sprite = o.add<eng::SpriteRenderer>();
  sprite.picture = std::move(picture);
  sprite.sorting_order = order;
  return sprite;
}

// The bed object carries the tag and the collider but no picture; tub and faces hang below it, so
// moving obj01 alone moves everything the player sees and hits.
void BuildBed(eng::World& world, GameManager_G03& m) {
  eng::Object& bed = world.create("obj01");
  // The ball ignores contacts with objects that lack this tag, so without it no throw could land.
  bed.set_tag(PullObjectManager::kTargetTag);
  bed.add<eng::BoxCollider2D>(kBedSize).set_trigger(true);
  m.obj01 = &bed;

  m.Base_Nuka = Picture("base_nuka");
  m.Base_Nattou = Picture("base_nattou");
  eng::SpriteRenderer& base = SpriteObject(world, "Base", m.Base_Nuka, kBedOrder);
  base.object().set_parent(&bed);
  m.Base = &base;

  // Pointers to the manager's four separate fields let one loop fill them: i = 0 makes "Face01"
  // with picture "face_1" and stores it in m.Face01.
  eng::Ref<eng::Object>* faces[] = {&m.Face01, &m.Face02, &m.Face03, &m.Face04};
  for (int i = 0; i < GameManager_G03::kFaces; ++i) {
    const std::string name = "Face0" + std::to_string(i + 1);
    eng::Object& face =
        SpriteObject(world, name.c_str(), Picture("face_" + std::to_string(i + 1)), kFaceOrder)
            .object();
    face.set_parent(&bed);
    face.set_local_position(kFaceAt);
    *faces[i] = &face;
  }
}

PullObjectManager& BuildBall(eng::World& world, GameManager_G03& m, eng::Camera& camera) {
  eng::Object& arrow = SpriteObject(world, "Arrow", Picture("arrow"), kArrowOrder).object();
  arrow.set_position(PullObjectManager::kStart);
  // Hidden until a drag begins; the ball's update hides it again once the next vegetable waits.
  arrow.set_active(false);

  // The picture stays empty for the moment because the ball's sprites are loaded further down.
  eng::SpriteRenderer& sprite = SpriteObject(world, "ball", nullptr, kBallOrder);
  eng::Object& o = sprite.object();
  o.set_position(PullObjectManager::kStart);
  // Thrown by its velocity alone: no gravity, nothing pushes it.
  o.add<eng::Rigidbody2D>(eng::BodyType::kKinematic);
  o.add<eng::CircleCollider2D>(kBallRadius).set_trigger(true);
  auto& ball = o.add<PullObjectManager>();
  // The ball needs this reference to accept a drag at all: its Playing() is false without a
  // manager.
  ball.gameManager = &m;
  ball.mainCamera = &camera;
  ball.Arrow = &arrow;
  ball.kyuri = Picture("kyuri");
  ball.nasu = Picture("nasu");
  ball.nattou = Picture("nattou");
  ball.ninjin = Picture("ninjin");
  // Just a first picture: the ball's setObject picks the real one when the first vegetable is made
  // ready.
  sprite.picture = ball.kyuri;
  m.ball = &ball;
  return ball;
}

}  // namespace

void BuildGohanStage05(eng::World& world) {
  EnsureLongLivedObjects(world);
  GameManager_G03& m = world.create("GameManager_G03").add<GameManager_G03>();
  world.set_controller(m);

  eng::Camera& camera = *MakeStageCamera(world, kTableColour).get<eng::Camera>();
  MakeStageBackground(world, Picture("bg"));
  BuildBed(world, m);
  PullObjectManager& ball = BuildBall(world, m, camera);

  m.Maru = Picture("maru");
  m.Batsu = Picture("batsu");
  m.Hantei = &SpriteObject(world, "Hantei", m.Maru, kMarkOrder);

  // The card's pictures are copied one by one into the manager's own Stage5 fields.
  const GameManager::RuleCard card = LoadRuleCard(kFolder);
  m.Stage5_Img = card.Img;
  m.Stage5_Img_J = card.Img_J;
  m.Stage5_RuleText_J = card.RuleText_J;
  m.Stage5_RuleText_E = card.RuleText_E;
  m.Stage5_RuleText_K = card.RuleText_K;
  m.Stage5_RuleText_S = card.RuleText_S;
  m.Stage5_RuleText_T = card.RuleText_T;

  eng::UiImage& grip = Image(BuildGameCanvas(world, m), "PullArea", kGrip, nullptr);
  // Alpha 0 keeps the grip invisible; it is there to catch drags, not to be seen.
  grip.color = {1, 1, 1, 0};
  grip.object().add<PullArea>().ball = &ball;
  BuildStageFrame(world, m, {.banner = "StartAnime", .lives = GameManager_G03::kLives, .gohan = true, .stage = 5});
}

}  // namespace game
