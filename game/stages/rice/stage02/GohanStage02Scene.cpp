/*
 * Builds the stage's objects and hangs them in the manager's public fields, which is why the
 * manager is created before the pieces and punches. Falling pieces are kinematic bodies with
 * trigger boxes, and each punch is a trigger box with a PunchManager, so a meeting is reported to
 * the manager and pushes nothing. The stage frame is built last, around the finished manager.
 */
#include "game/stages/rice/stage02/GohanStage02Scene.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/LongLivedObjects.h"
#include "game/stages/common/StageFrame.h"
#include "game/stages/rice/stage02/BombMoving.h"
#include "game/stages/rice/stage02/ComeMoving.h"
#include "game/stages/rice/stage02/GameManager_G02.h"
#include "game/stages/rice/stage02/NoriMoving.h"
#include "game/stages/rice/stage02/PunchManager.h"

namespace game {
namespace {

// The pieces fall down the left two thirds of the screen (x from -1.7 to 0);
// the puncher stands to their right and punches across all three columns at
// the height of a thumb.
constexpr eng::Vec2 kPuncherAt{1.72f, -1.5f};
// A reach box: its centre in the world and its size, in world units.
struct Reach {
  eng::Vec2 centre, size;
};
// Covers x from -2.4 to 0.7 and y from -1.95 to -0.85, so all three columns are within reach.
constexpr Reach kSingleReach{{-0.85f, -1.4f}, {3.1f, 1.1f}};
// Same centre and width, but y runs from -2.55 to -0.25: the double punch gains height above and
// below.
constexpr Reach kDoubleReach{{-0.85f, -1.4f}, {3.1f, 2.3f}};
// The punch pictures are drawn centred here; their gloves reach the far column.
constexpr eng::Vec2 kPunchAt{0.14f, -1.5f};
constexpr eng::Vec2 kPieceSize{0.75f, 0.75f};

// Pieces are drawn behind the puncher, and the hit burst in front of both.
constexpr int kPieceOrder = 0;
constexpr int kPuncherOrder = 10;
constexpr int kHitOrder = 20;

constexpr eng::Color kSky{1.0f, 0.96f, 0.9f, 1};

Sprite Picture(const char* name) {
  return LoadSprite(std::string("Gohan02/") + name);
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

// Makes a template whose builder runs for each spawned piece. The picture is loaded once and
// captured, so spawning reads no files; the tag is captured as a bare pointer and must outlive the
// template, as the manager's constants do. PunchManager tells the pieces apart by this tag.
template <class Moving>
eng::Prefab Piece(const char* tag, Sprite picture) {
  return {tag, [tag, picture](eng::Object& o) {
            o.set_tag(tag);
            auto& sprite = o.add<eng::SpriteRenderer>();
            sprite.picture = picture;
            sprite.sorting_order = kPieceOrder;
            // The fall follows a path, so neither gravity nor collisions may move the body.
            auto& body = o.add<eng::Rigidbody2D>(eng::BodyType::kKinematic);
            body.set_gravity_scale(0);
            o.add<eng::BoxCollider2D>(kPieceSize).set_trigger(true);
            o.add<Moving>().rbody = eng::Ref<eng::Rigidbody2D>(&body);
          }};
}

eng::Object& Punch(eng::World& world, GameManager_G02& m, const char* name, Sprite picture,
                   const Reach& reach) {
  eng::Object& o = SpriteObject(world, name, kPunchAt, std::move(picture), kPuncherOrder).object();
  // The box offset is relative to the object, so the punch's own place is taken off: -0.85 - 0.14
  // gives -0.99 across, and -1.4 + 1.5 gives 0.1 up.
  o.add<eng::BoxCollider2D>(reach.size, reach.centre - kPunchAt).set_trigger(true);
  o.add<PunchManager>().gameManager = eng::Ref<GameManager_G02>(&m);
  return o;
}

}  // namespace

void BuildGohanStage02(eng::World& world) {
  EnsureLongLivedObjects(world);
  MakeStageCamera(world, kSky);
  MakeStageBackground(world, Picture("bg"));

  GameManager_G02& m = world.create("GameManager_G02").add<GameManager_G02>();
  world.set_controller(m);

  m.Nori = Piece<NoriMoving>(GameManager_G02::kTagNori, Picture("nori"));
  m.Come = Piece<ComeMoving>(GameManager_G02::kTagCome, Picture("come"));
  m.Bomb = Piece<BombMoving>(GameManager_G02::kTagBomb, Picture("bomb"));

  m.baseObj = &SpriteObject(world, "baseObj", kPuncherAt, Picture("puncher"), kPuncherOrder);
  m.punch = &Punch(world, m, "punch", Picture("punch"), kSingleReach);
  m.dowblepunch = &Punch(world, m, "dowblepunch", Picture("doublepunch"), kDoubleReach);
  // The origin is only a starting place; ShowHit moves the burst to each hit before showing it.
  m.hitObj = &SpriteObject(world, "hitObj", {0, 0}, Picture("hit"), kHitOrder).object();

  // InitStage sets the lives again as play is set up, to one in challenge mode.
  BuildStageFrame(world, m, {.banner = "StartAnime", .lives = GameManager_G02::kLives, .gohan = true, .stage = 2});
}

}  // namespace game
