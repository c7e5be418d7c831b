#include "game/stages/bread/stage01/PanStage01Scene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/LocalizeUtil.h"
#include "game/common/LongLivedObjects.h"
#include "game/stages/bread/stage01/BaconManager.h"
#include "game/stages/bread/stage01/FloatMoving.h"
#include "game/stages/bread/stage01/GameManager_P02.h"
#include "game/stages/common/HoldButton.h"
#include "game/stages/common/StageFrame.h"

namespace game {
namespace {

constexpr const char* kFolder = "Pan01";
constexpr eng::Color kSky{0xBF / 255.0f, 0xE9 / 255.0f, 0xFF / 255.0f, 1};

// The bacon flies on the left third, leaving the right for the items to come.
constexpr eng::Vec2 kBaconStart{-1.4f, 0.8f};
// Its outline, a little inside the picture so a near miss stays a miss.
constexpr eng::Vec2 kBaconSize{1.3f, 0.6f};
// Mass 1 with half gravity: a kick of 200 lifts it about 1.6 units and
// keeping level takes a calm tap every second and a half.
constexpr float kBaconGravity = 0.5f;
constexpr float kItemRadius = 0.34f;
constexpr int kItemOrder = 10;
constexpr int kBaconOrder = 20;

// The up button sits between the two lowest rows, in reach of the thumb,
// where no item ever passes under it.
constexpr Box kUpButton{806, 1420, 236, 236};

Sprite Pic(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

eng::Prefab Item(const char* tag, const char* picture) {
  Sprite sprite = Pic(picture);
  return {tag, [tag, sprite](eng::Object& o) {
            o.set_tag(tag);
            auto& renderer = o.add<eng::SpriteRenderer>();
            renderer.picture = sprite;
            renderer.sorting_order = kItemOrder;
            o.add<eng::CircleCollider2D>(kItemRadius).set_trigger(true);
            o.add<FloatMoving>();
          }};
}

BaconManager& MakeBacon(eng::World& world, GameManager_P02& m) {
  eng::Object& o = world.create("player");
  o.set_local_position(kBaconStart);
  auto& renderer = o.add<eng::SpriteRenderer>();
  renderer.sorting_order = kBaconOrder;
  auto& body = o.add<eng::Rigidbody2D>();
  body.set_gravity_scale(kBaconGravity);
  body.set_constraints({.x = true, .y = false, .rotation = true});
  o.add<eng::BoxCollider2D>(kBaconSize).set_trigger(true);

  auto& bacon = o.add<BaconManager>();
  bacon.rbody = &body;
  bacon.gameManager = &m;
  bacon.NomalFace = Pic("bacon_normal");
  bacon.EatFace = Pic("bacon_eat");
  bacon.HitFace = Pic("bacon_hit");
  renderer.picture = bacon.NomalFace;
  m.player = &o;
  return bacon;
}

}  // namespace

void BuildPanStage01(eng::World& world) {
  EnsureLongLivedObjects(world);
  GameManager_P02& m = world.create("GameManager").add<GameManager_P02>();
  world.set_controller(m);

  MakeStageCamera(world, kSky);
  MakeStageBackground(world, Pic("bg"));
  BaconManager& bacon = MakeBacon(world, m);

  m.Float01 = Item("Float01", "float01");
  m.Float02 = Item("Float02", "float02");
  m.Float03 = Item("Float03", "float03");
  m.Float04 = Item("Float04", "float04");
  m.Float05 = Item("Float05", "float05");
  m.Float06 = Item("Float06", "float06");
  m.Float07 = Item("Float07", "bomb");
  m.FloatTaraco = Item("FloatTaraco", "taraco");

  m.Stage1_Img = Pic("Stage1_Img");
  m.Stage1_Img_J = Pic("Stage1_Img_J");
  // Only the rules of the player's language are decoded.
  if (CurrentLang() == Lang::J) m.Stage1_RuleText_J = Pic("Stage1_RuleText");
  LoadVariants(kFolder, "Stage1_RuleText", m.Stage1_RuleText_E, m.Stage1_RuleText_K,
               m.Stage1_RuleText_S, m.Stage1_RuleText_T);

  BuildStageFrame(world, m, {.banner = "StartText", .gohan = false, .stage = 1});
  eng::Object& game = BuildGameCanvas(world, m);
  eng::UiImage& up = Image(game, "UpButton", kUpButton, Pic("btn_up"));
  up.object().add<HoldButton>().Bind(bacon, "PushUpButton", "ReleaseMoveButton");
}

}  // namespace game
