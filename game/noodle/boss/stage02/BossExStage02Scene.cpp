#include "game/noodle/boss/stage02/BossExStage02Scene.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/ui_rect.h"
#include "game/noodle/boss/BossLayout.h"
#include "game/noodle/boss/stage02/DraggableUI_ExB02.h"
#include "game/noodle/boss/stage02/ExB02_Player.h"
#include "game/noodle/boss/stage02/ExB02_Target.h"
#include "game/noodle/boss/stage02/ExGameManager_B02.h"
#include "game/shell/title/ScreenParts.h"

namespace game {
namespace {

constexpr const char* kFolder = "BossEx02";
// Enough throwables for one a second: each is four seconds in the air and
// one more reloading.
constexpr int kPool = 5;
// The boss's stops on the ridge and where throws land, screen pixels.
constexpr float kBossY = 470;
constexpr float kBossX[] = {240, 540, 840};
constexpr float kBoss = 340;
constexpr float kLandY = 1730;
constexpr float kThrow = 140;
constexpr float kThrowRadius = 50;
// Pan and the fences it stays between.
constexpr float kPlayer = 240;
constexpr eng::Vec2 kPlayerStart{540, 1450};
constexpr float kPlayerReach = 170;
constexpr Box kTopFence{40, 1046, 1000, 28};
constexpr Box kBottomFence{40, 1680, 1000, 28};

Sprite Pic(const char* name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

eng::Ref<eng::Object> Marker(eng::Object& layer, const char* name, float x, float y) {
  return eng::Ref<eng::Object>(&Element(layer, name, Centred(x, y, 1, 1)));
}

// A throwable: its kind pictures are the bodies Pan touches, named for their kind.
void BuildThrowable(eng::Object& layer, ExGameManager_B02& m, int i) {
  eng::Object& o = Element(layer, "targetObjs[" + std::to_string(i) + "]",
                           Centred(kBossX[1], kBossY, kThrow, kThrow));
  auto& target = o.add<ExB02_Target>();
  for (const char* kind : {ExB02_Target::kEgg, ExB02_Target::kTougarashi}) {
    eng::Object& picture = Picture(o, kind, {0, 0, kThrow, kThrow}, Pic(kind));
    picture.add<eng::CircleCollider2D>(kThrowRadius).set_trigger(true);
    target.objs.emplace_back(&picture);
  }
  o.set_active(false);
  m.targetObjs.emplace_back(&o);
}

void BuildPlayer(eng::Object& layer) {
  // The fences first, so Pan runs in front of them.
  eng::Object& top = Picture(layer, "Top", kTopFence, Pic("rail"));
  eng::Object& bottom = Picture(layer, "Bottom", kBottomFence, Pic("rail"));
  eng::UiImage& handle = Image(
      layer, "Player", Centred(kPlayerStart.x, kPlayerStart.y, kPlayer, kPlayer), Pic("drag_ring"));
  eng::Object& o = handle.object();
  auto& figure = o.add<ExB02_Player>();
  figure.DefaultImg = eng::Ref<eng::Object>(
      &Picture(o, "DefaultImg", {0, 0, kPlayer, kPlayer}, Pic("player_default")));
  figure.CatchImg =
      eng::Ref<eng::Object>(&Picture(o, "CatchImg", {0, 0, kPlayer, kPlayer}, Pic("player_catch")));
  figure.DamageImg = eng::Ref<eng::Object>(
      &Picture(o, "DamageImg", {0, 0, kPlayer, kPlayer}, Pic("player_damage")));
  figure.CatchImg->set_active(false);
  figure.DamageImg->set_active(false);
  o.add<eng::Rigidbody2D>(eng::BodyType::kKinematic);
  o.add<eng::BoxCollider2D>(eng::Vec2{kPlayerReach, kPlayerReach}).set_trigger(true);

  auto& drag = o.add<DraggableUI_ExB02>();
  drag.Top = eng::Ref<eng::UiRect>(top.get<eng::UiRect>());
  drag.Bottom = eng::Ref<eng::UiRect>(bottom.get<eng::UiRect>());
}

void BuildPieces(eng::Object& layer, ExGameManager_B02& m) {
  m.Boss_Left = Marker(layer, "Boss_Left", kBossX[0], kBossY);
  m.Boss_Start = Marker(layer, "Boss_Start", kBossX[1], kBossY);
  m.Boss_Right = Marker(layer, "Boss_Right", kBossX[2], kBossY);
  m.Boss_End = Marker(layer, "Boss_End", kBossX[1], kLandY);
  BuildPlayer(layer);
  // Thrown things fall in front of the boss and behind nobody.
  m.Boss = eng::Ref<eng::Object>(
      &Picture(layer, "Boss", Centred(kBossX[1], kBossY, kBoss, kBoss), Pic("boss")));
  for (int i = 0; i < kPool; ++i) BuildThrowable(layer, m, i);
}

}  // namespace

void BuildBossExStage02(eng::World& world) {
  BuildBossStage<ExGameManager_B02>(world, "ExGameManager_B02", kFolder, /*lives=*/true,
                                    BuildPieces);
}

}  // namespace game
