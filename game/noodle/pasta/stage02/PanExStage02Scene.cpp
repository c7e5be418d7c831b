/*
 * Builds the stage's objects and hands the manager references to those it moves, shows or hides.
 * The player pictures, bar, places, zone, sweep ends and marker all hang under one game canvas, so
 * the manager can copy local positions from one to another. The aim sits on the marker and the
 * strike button calls it directly; the manager hears of a strike only through the aim's Shot.
 */
#include "game/noodle/pasta/stage02/PanExStage02Scene.h"

#include <iterator>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/noodle/common/ExStageFrame.h"
#include "game/noodle/pasta/stage02/ExGameManager_P02.h"
#include "game/shell/title/ScreenParts.h"

namespace game {
namespace {

using M02 = ExGameManager_P02;

constexpr const char* kFolder = "ExP02";

// Screen pixels. The marker sweeps between the bar's two ends; the zone
// takes one of five places, each wholly inside the sweep.
constexpr float kBarY = 1180;
constexpr float kSweepLeft = 130;
constexpr float kSweepRight = 950;
// These are centres, so half the edge width counts: 260 - 125 = 135 lies right of the sweep's
// start at 130, and 820 + 125 = 945 left of its end at 950. Check both sums when a place, kEdgeW
// or the sweep changes.
constexpr float kPlaces[] = {260, 400, 540, 680, 820};
constexpr Box kBar{60, kBarY - 75, 960, 150};
constexpr float kMarkerW = 70;
constexpr float kMarkerH = 230;
constexpr float kEdgeW = 250;
constexpr float kCentreW = 90;
constexpr float kZoneH = 110;
// The marker's aim is a thin line down its middle.
constexpr eng::Vec2 kAimArea{16, 90};
constexpr Box kPlayer{140, 260, 800, 800};
constexpr Box kStrike{140, 1380, 800, 300};

Sprite Pic(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

// Turns a centre into the top left corner a Box starts from: (260, 1180) at 250 by 110 gives x
// 135, y 1125.
Box Centred(float x, float y, float w, float h) {
  return {x - w / 2, y - h / 2, w, h};
}

eng::Object& Zone(eng::Object& zone, const char* name, float w, const Sprite& sp) {
  // Centres the part in the zone's width: "ok" starts at (250 - 90) / 2 = 80 and "goo" at 0, so
  // the centre lies wholly over the edge.
  eng::UiImage& img = Image(zone, name, {(kEdgeW - w) / 2, 0, w, kZoneH}, sp);
  img.raycast_target = false;
  img.object().add<eng::BoxCollider2D>(eng::Vec2{w, kZoneH - 20}).set_trigger(true);
  return img.object();
}

eng::Ref<eng::Object> Player(eng::Object& game, const char* name, bool shown) {
  eng::UiImage& img = Image(game, name, kPlayer, Pic(name));
  img.raycast_target = false;
  img.object().set_active(shown);
  return eng::Ref<eng::Object>(&img.object());
}

}  // namespace

void BuildPanExStage02(eng::World& world) {
  auto& m = MakeExStageManager<M02>(world, "ExGameManager_P02");

  eng::Object& game = BuildExGameCanvas(world);
  FullImage(game, "Background", Pic("bg")).raycast_target = false;
  m.Pan1 = Player(game, "Pan1", true);
  m.Pan2 = Player(game, "Pan2", false);
  m.Pan3 = Player(game, "Pan3", false);
  m.Pan4 = Player(game, "Pan4", false);

  Image(game, "Bar", kBar, Pic("bar")).raycast_target = false;
  // Each place has the same size and parent as the zone, so PlaceZone can move the zone by copying
  // a local position alone.
  for (size_t i = 0; i < std::size(kPlaces); ++i)
    m.hitPosition.emplace_back(&Element(game, "hitPosition[" + std::to_string(i) + "]",
                                        Centred(kPlaces[i], kBarY, kEdgeW, kZoneH)));
  eng::Object& zone = Element(game, "basePotision", Centred(kPlaces[2], kBarY, kEdgeW, kZoneH));
  // The aim tells the two parts apart by these object names; they must match the ones compared in
  // ExP02_Aim::Look.
  Zone(zone, "goo", kEdgeW, Pic("goo"));
  Zone(zone, "ok", kCentreW, Pic("ok"));
  m.basePotision = eng::Ref<eng::Object>(&zone);

  m.move_start = eng::Ref<eng::Object>(
      &Element(game, "move_start", Centred(kSweepLeft, kBarY, kMarkerW, kMarkerH)));
  m.move_end = eng::Ref<eng::Object>(
      &Element(game, "move_end", Centred(kSweepRight, kBarY, kMarkerW, kMarkerH)));
  eng::UiImage& marker =
      Image(game, "move", Centred(kSweepLeft, kBarY, kMarkerW, kMarkerH), Pic("marker"));
  marker.raycast_target = false;
  marker.object().add<eng::Rigidbody2D>(eng::BodyType::kKinematic);
  marker.object().add<eng::BoxCollider2D>(kAimArea).set_trigger(true);
  auto& aim = marker.object().add<ExP02_Aim>();
  m.move = eng::Ref<eng::Object>(&marker.object());

  // "Fire" is looked up by the name the aim exposes in its constructor, so the two strings have to
  // change together.
  ButtonImage(game, "StrikeButton", kStrike, LoadLocalizedSprite(kFolder, "strike"), aim, "Fire");
  BuildExStageFrame(world, m, {.folder = kFolder, .lives = false});
}

}  // namespace game
