/*
 * Assembles the stone-climbing stage and wires its objects into the manager, the figure and the
 * stones. BuildBossExStage04 hands BuildPieces to the shared boss-stage builder; BuildPieces then
 * makes the stones bottom first, the minion, Pan, the jump pad and the cover. Names matter as much
 * as places: ExB04_Player recognises stones by ST01 to ST06. List order matters too, since a
 * stone's index is its id and a marker's index is its level.
 */
#include "game/noodle/boss/stage04/BossExStage04Scene.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/button.h"
#include "game/noodle/boss/BossLayout.h"
#include "game/noodle/boss/stage04/ExB04_Player.h"
#include "game/noodle/boss/stage04/ExB04_Stone.h"
#include "game/noodle/boss/stage04/ExGameManager_B04.h"
#include "game/shell/title/ScreenParts.h"

namespace game {
namespace {

constexpr const char* kFolder = "BossEx04";
constexpr int kStones = 6;
// Screen pixels. Every position here is a stone's top, or Pan's feet: Pan
// stands where its stone is.
constexpr float kFloorY = 1640;
// Bottom first, 220 apart, the same step as from the floor at 1640 to the first stone at 1420.
// Higher stones have smaller values.
constexpr float kLevelY[kStones] = {1420, 1200, 980, 760, 540, 320};
constexpr float kCentreX = 540;
constexpr float kSideX = 300;
constexpr Box kStonePicture{-140, -16, 280, 100};
constexpr eng::Vec2 kStoneContact{240, 50};
constexpr float kPlayer = 170;
constexpr eng::Vec2 kFeet{60, 40};
constexpr Box kTeshita{700, 200, 220, 220};
// The attack picture: Pan from the top stone into the minion, which stands
// where it stood.
constexpr Box kAttack{kTeshita.x - 220, kTeshita.y - 20, 440, 240};

Sprite Pic(const char* name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

// A point element: its centre is the place; what it shows hangs off it.
eng::Object& Point(eng::Object& parent, const std::string& name, float x, float y) {
  return Element(parent, name, Centred(x, y, 0, 0));
}

void BuildStone(eng::Object& layer, ExGameManager_B04& m, int id) {
  const std::string name = "ST0" + std::to_string(id + 1);
  const float y = kLevelY[id];
  // Pan's local position in the layer is later set straight from the body's local position in this
  // root, so the root must share the layer's origin or Pan would land beside the stone.
  eng::Object& root = FullElement(layer, "StoneObjs[" + std::to_string(id) + "]");
  auto& stone = root.add<ExB04_Stone>();
  // The markers hang off the root, not the sliding body, so they stay put while it moves between
  // them: x is 240, 540 and 840.
  stone.Left = eng::Ref<eng::Object>(&Point(root, "Left", kCentreX - kSideX, y));
  stone.Center = eng::Ref<eng::Object>(&Point(root, "Center", kCentreX, y));
  stone.Right = eng::Ref<eng::Object>(&Point(root, "Right", kCentreX + kSideX, y));

  // The body and its contact share the stone's name: the contact is what
  // Pan touches, the body what it remembers standing on.
  eng::Object& body = Point(root, name, kCentreX, y);
  Picture(body, "Picture", kStonePicture,
          Pic(id == ExB04_Stone::kTopStone ? "stone_top" : "stone"));
  eng::Object& contact = root.world().create(name, &body);
  // The centre sits at -25 + 10 = -15, so the 50-high contact reaches from 40 above the stone's
  // top to 10 below it.
  contact.set_local_position({0, -kStoneContact.y / 2 + 10});
  contact.add<eng::BoxCollider2D>(kStoneContact).set_trigger(true);
  // Hangs off the body, so it slides along with the stone. Its centre is half its height up, which
  // puts its lower edge on the stone's top.
  eng::Object& rider =
      Picture(body, "PlayerObj", Centred(0, -kPlayer / 2, kPlayer, kPlayer), Pic("player_ride"));
  rider.set_active(false);
  stone.Stone = eng::Ref<eng::Object>(&body);
  stone.PlayerObj = eng::Ref<eng::Object>(&rider);
  m.StoneObjs.emplace_back(&root);
}

void BuildPlayer(eng::Object& layer, ExGameManager_B04& m) {
  Picture(layer, "StartObj", Centred(kCentreX, kFloorY + 20, 320, 90), Pic("start_mat"));
  eng::Object& o = Point(layer, "Player", kCentreX, kFloorY);
  auto& pan = o.add<ExB04_Player>();
  // Found by name, so the mat must already exist under exactly this name.
  pan.StartObj = eng::Ref<eng::Object>(layer.child("StartObj"));
  pan.Default = eng::Ref<eng::Object>(
      &Picture(o, "Default", Centred(0, -kPlayer / 2, kPlayer, kPlayer), Pic("player_default")));
  eng::Object& ng = Picture(o, "NG", Centred(0, -kPlayer / 2, kPlayer, kPlayer), Pic("player_ng"));
  ng.set_active(false);
  pan.NG = eng::Ref<eng::Object>(&ng);
  // Jump reads only the y of these markers; the x of a landing comes from the stone itself.
  for (int level = 0; level < kStones; ++level)
    pan.Stones.emplace_back(
        &Point(layer, "Stones[" + std::to_string(level) + "]", kCentreX, kLevelY[level]));
  // Kinematic, because the jump's tweens and direct placement move Pan, not gravity.
  o.add<eng::Rigidbody2D>(eng::BodyType::kKinematic);
  o.add<eng::BoxCollider2D>(kFeet).set_trigger(true);
  m.Player = eng::Ref<eng::Object>(&o);
}

void BuildPieces(eng::Object& layer, ExGameManager_B04& m) {
  for (int id = 0; id < kStones; ++id) BuildStone(layer, m, id);
  m.Teshita = eng::Ref<eng::Object>(&Picture(layer, "Teshita", kTeshita, Pic("teshita")));
  // Covers 480 to 920 across and 180 to 420 down, sharing its right and bottom edges with the
  // minion's own picture, so the minion does not shift when the manager swaps the two.
  eng::Object& hit = Picture(layer, "Teshita2", kAttack, Pic("teshita_hit"));
  hit.set_active(false);
  m.Teshita2 = eng::Ref<eng::Object>(&hit);
  // Must come before the pad below, which reaches the figure through m.Player.
  BuildPlayer(layer, m);
  // The whole screen is the jump button.
  eng::UiImage& pad = FullImage(layer, "JumpPad", nullptr);
  // Fully transparent: the image is there only to carry the button.
  pad.color = {1, 1, 1, 0};
  if (auto* pan = m.Player->get<ExB04_Player>())
    pad.object().add<eng::Button>().on_click_call(*pan, "Tap");
  m.Cover = eng::Ref<eng::Object>(&Picture(layer, "Cover", {0, 0, 1080, 1920}, Pic("cover")));
}

}  // namespace

void BuildBossExStage04(eng::World& world) {
  BuildBossStage<ExGameManager_B04>(world, "ExGameManager_B04", kFolder, /*lives=*/true,
                                    BuildPieces);
}

}  // namespace game
