#include "game/stages/rice/stage04/GohanStage04Scene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/LongLivedObjects.h"
#include "game/shell/title/ScreenParts.h"
#include "game/stages/common/StageFrame.h"
#include "game/stages/rice/stage04/BillMoving.h"
#include "game/stages/rice/stage04/GameManager_G04.h"
#include "game/stages/rice/stage04/TaracoManager.h"

namespace game {
namespace {

constexpr const char* kFolder = "Gohan04";
constexpr eng::Color kSky{0xBF / 255.0f, 0xE9 / 255.0f, 0xFF / 255.0f, 1};

// The field's units are the pieces': its origin sits low on the screen, so
// the table's edge (the ground, at 0.4) is drawn 1459 px down, well above
// the banner ad, and the roe's ceiling leaves the score and clock in the clear.
constexpr eng::Vec2 kFieldAt{0, -3.0f};
constexpr float kGroundTop = 0.4f;
constexpr int kBlockLayer = 8;
// The roe runs on the left third, so a piece is in sight for four seconds
// before it arrives.
constexpr eng::Vec2 kRoeStart{-1.4f, kGroundTop};
// Its outline from the feet up, a little inside the picture so a near miss
// stays a miss; the ground test reaches its two bottom corners.
constexpr eng::Vec2 kRoeSize{2 * TaracoManager::kFootWidth, 0.55f};
// Half gravity: at the ceiling it takes about a second to come down, long
// enough to clear the tallest bottle.
constexpr float kRoeGravity = 0.5f;
constexpr float kPixelsPerUnit = eng::SpriteRenderer::kPixelsPerUnit;

constexpr int kPieceOrder = 10;
constexpr int kRoeOrder = 20;

// A piece standing on the table: its outline from the ground up to `top`
// (field units; a bowl's rice is where the roe lands) and its picture.
struct Piece {
  const char* tag;
  const char* picture;
  float width, top;
  int art_w, art_h;
};
constexpr Piece kEgg{"B01", "tamago", 0.4f, 0, 120, 120};
constexpr Piece kObstacles[] = {
    {"B02", "kyusu", 0.8f, 1.35f, 200, 200},
    {"B03", "shoyu", 0.5f, 2.2f, 130, 360},
    {"B04", "sakana", 0.9f, 0.95f, 200, 120},
};
constexpr Piece kBowls[] = {
    {"G01", "gohan_1", 0.95f, 2.0f, 200, 320},
    {"G02", "gohan_2", 0.95f, 1.8f, 200, 282},
    {"G03", "gohan_3", 0.95f, 1.6f, 200, 245},
};
constexpr float kEggHeight = 0.45f;
// The rice a bowl is landed on is solid this deep under its top, so the
// roe stands on it just inside the bowl's own outline.
constexpr float kRiceSkin = 0.1f;

Sprite Picture(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

void Art(eng::Object& o, Sprite picture, float y, int order) {
  eng::Object& art = o.world().create("Art", &o);
  art.set_local_position({0, y});
  auto& sprite = art.add<eng::SpriteRenderer>();
  sprite.picture = std::move(picture);
  sprite.sorting_order = order;
}

eng::Prefab MakePiece(const Piece& p, bool bowl) {
  Sprite picture = Picture(p.picture);
  return {p.tag, [p, bowl, picture](eng::Object& o) {
            o.set_tag(p.tag);
            o.add<eng::Rigidbody2D>(eng::BodyType::kKinematic);
            const float base = BillMoving::kGroundY;
            if (BillMoving::IsEgg(p.tag)) {
              o.add<eng::BoxCollider2D>(eng::Vec2{p.width, kEggHeight}).set_trigger(true);
              Art(o, picture, 0, kPieceOrder);
            } else {
              const float height = p.top - kGroundTop;
              const eng::Vec2 centre{0, kGroundTop + height / 2 - base};
              o.add<eng::BoxCollider2D>(eng::Vec2{p.width, height}, centre).set_trigger(true);
              Art(o, picture, kGroundTop + p.art_h / kPixelsPerUnit / 2 - base, kPieceOrder);
            }
            if (bowl) {
              eng::Object& rice = o.world().create("Rice", &o);
              rice.set_layer(kBlockLayer);
              rice.add<eng::BoxCollider2D>(eng::Vec2{p.width, kRiceSkin},
                                           eng::Vec2{0, p.top - 1.5f * kRiceSkin - base});
            }
            o.add<BillMoving>();
          }};
}

void BuildField(eng::World& world, GameManager_G04& m) {
  eng::Object& field = world.create("Field");
  field.set_position(kFieldAt);
  m.field = eng::Ref<eng::Object>(&field);

  // The table top the roe runs on, wider than the screen.
  eng::Object& ground = world.create("Ground", &field);
  ground.set_layer(kBlockLayer);
  ground.set_local_position({0, kGroundTop - 1});
  ground.add<eng::BoxCollider2D>(eng::Vec2{8, 2});

  eng::Object& roe = world.create("player", &field);
  roe.set_local_position(kRoeStart);
  auto& body = roe.add<eng::Rigidbody2D>();
  body.set_gravity_scale(kRoeGravity);
  body.set_constraints({.x = true, .y = false, .rotation = true});
  roe.add<eng::BoxCollider2D>(kRoeSize, eng::Vec2{0, kRoeSize.y / 2});
  auto& t = roe.add<TaracoManager>();
  t.gameManager = eng::Ref<GameManager_G04>(&m);
  t.rbody = eng::Ref<eng::Rigidbody2D>(&body);
  t.blockLayer = eng::layer_bit(kBlockLayer);
  t.RunFace01 = Picture("taraco_run_1");
  t.RunFace02 = Picture("taraco_run_2");
  t.JumpFace = Picture("taraco_jump");
  t.RideFace = Picture("taraco_ride");
  t.HitFace = Picture("taraco_hit");
  // The picture's feet sit a little into the table, as a runner's do.
  Art(roe, t.RunFace01, 150 / kPixelsPerUnit / 2 - 0.06f, kRoeOrder);
  m.player = eng::Ref<eng::Object>(&roe);

  // Where the run would end, off to the left; nothing moves it.
  eng::Object& goal = world.create("Goal", &field);
  goal.set_local_position({-BillMoving::kStartX, kGroundTop});
  m.Goal = eng::Ref<eng::Object>(&goal);
}

}  // namespace

void BuildGohanStage04(eng::World& world) {
  EnsureLongLivedObjects(world);
  GameManager_G04& m = world.create("GameManager_G04").add<GameManager_G04>();
  world.set_controller(m);

  MakeStageCamera(world, kSky);
  MakeStageBackground(world, Picture("bg"));
  BuildField(world, m);

  m.billPrefabs[0] = MakePiece(kEgg, false);
  for (int i = 0; i < 3; ++i) {
    m.billPrefabs[i + 1] = MakePiece(kObstacles[i], false);
    m.gohanPrefabs[i] = MakePiece(kBowls[i], true);
  }

  const GameManager::RuleCard card = LoadRuleCard(kFolder);
  m.Stage4_Img = card.Img;
  m.Stage4_Img_J = card.Img_J;
  m.Stage4_RuleText_J = card.RuleText_J;
  m.Stage4_RuleText_E = card.RuleText_E;
  m.Stage4_RuleText_K = card.RuleText_K;
  m.Stage4_RuleText_S = card.RuleText_S;
  m.Stage4_RuleText_T = card.RuleText_T;

  BuildStageFrame(world, m, {.banner = "StartText", .lives = GameManager_G04::kLives, .gohan = true, .stage = 4});
}

}  // namespace game
