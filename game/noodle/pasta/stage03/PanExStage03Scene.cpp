/*
 * Builds the tree, the pan and the cover, and fills the manager's references. Each fruit place is
 * a tappable parent with one child picture per kind, and it is the children that carry the
 * colliders the pan reacts to. Empty elements mark the pan's centre and turning points and the end
 * of a fall; the manager reads only their local positions. Creation order matters, as later
 * pictures are drawn over earlier ones.
 */
#include "game/noodle/pasta/stage03/PanExStage03Scene.h"

#include <iterator>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/button.h"
#include "game/noodle/common/ExStageFrame.h"
#include "game/noodle/pasta/stage03/ExGameManager_P03.h"
#include "game/shell/title/ScreenParts.h"

namespace game {
namespace {

constexpr const char* kFolder = "ExP03";
// The order gives the index in ExP03_Obj::objs, hence obj_id. The strings serve as object names,
// which ExP03_Catch::SetTarget matches, and as picture names.
constexpr const char* kKinds[] = {"apple", "green", "mushi"};

// Screen pixels. The fruit hangs in the crown; a fall ends below the pan, so
// a fruit the pan misses drops past it.
struct Place {
  float x, y;
};
constexpr Place kPlaces[] = {{190, 480}, {360, 360}, {540, 470},
                             {720, 360}, {890, 480}, {540, 650}};
constexpr float kFruit = 150;
constexpr float kEndY = 1600;
constexpr float kPanY = 1380;
// At its turning points the pan, 320 wide, covers x 80 to 400 and 680 to 1000, so it passes under
// the outermost fruit, centred at 190 and 890.
constexpr float kPanLeft = 240;
constexpr float kPanRight = 840;
constexpr Box kPanBox{0, kPanY - 110, 320, 220};
// The rim: what drops into it is caught.
constexpr eng::Vec2 kRimArea{220, 50};
constexpr eng::Vec2 kRimOffset{0, 40};
constexpr eng::Vec2 kFruitArea{90, 90};

Sprite Pic(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

Box Centred(float x, float y, float w, float h) {
  return {x - w / 2, y - h / 2, w, h};
}

ExP03_Obj& Fruit(eng::Object& game, int i) {
  const Place at = kPlaces[i];
  // The place itself takes the tap; its pictures let it through.
  eng::UiImage& place = Image(game, "AppleObjs[" + std::to_string(i) + "]",
                              Centred(at.x, at.y, kFruit, kFruit), nullptr);
  // Alpha 0 keeps the bare place out of sight while its image remains there to be tapped.
  place.color = {1, 1, 1, 0};
  auto& fruit = place.object().add<ExP03_Obj>();
  place.object().add<eng::Button>().on_click_call(fruit, "Tap");
  for (const char* kind : kKinds) {
    eng::UiImage& img = FullImage(place.object(), kind, Pic(kind));
    img.raycast_target = false;
    // The collider belongs to the kind's picture and not to the place, so the pan meets an object
    // named after the kind and finds the ExP03_Obj one level up.
    img.object().add<eng::BoxCollider2D>(kFruitArea).set_trigger(true);
    // All kinds start hidden; ExP03_Obj::Reset later shows the one it draws.
    img.object().set_active(false);
    fruit.objs.emplace_back(&img.object());
  }
  return fruit;
}

eng::Ref<eng::Object> Marker(eng::Object& game, const char* name, float x, float y) {
  return eng::Ref<eng::Object>(&Element(game, name, Centred(x, y, kPanBox.w, kPanBox.h)));
}

}  // namespace

void BuildPanExStage03(eng::World& world) {
  auto& m = MakeExStageManager<ExGameManager_P03>(world, "ExGameManager_P03");

  eng::Object& game = BuildExGameCanvas(world);
  FullImage(game, "Background", Pic("bg")).raycast_target = false;
  m.Apple_End = Marker(game, "Apple_End", 540, kEndY);
  m.Pan_Start = Marker(game, "Pan_Start", 540, kPanY);
  m.Pan_Left = Marker(game, "Pan_Left", kPanLeft, kPanY);
  m.Pan_Right = Marker(game, "Pan_Right", kPanRight, kPanY);
  eng::UiImage& pan = Image(game, "Pan", Centred(540, kPanY, kPanBox.w, kPanBox.h), Pic("pan"));
  pan.raycast_target = false;
  pan.object().add<eng::Rigidbody2D>(eng::BodyType::kKinematic);
  pan.object().add<eng::BoxCollider2D>(kRimArea, kRimOffset).set_trigger(true);
  pan.object().add<ExP03_Catch>();
  m.Pan = eng::Ref<eng::Object>(&pan.object());
  // Fruit falls in front of the pan.
  for (int i = 0; i < static_cast<int>(std::size(kPlaces)); ++i)
    m.AppleObjs.emplace_back(&Fruit(game, i));

  // Added after the fruit so that it lies over the tree until StartStage hides it.
  eng::UiImage& cover = FullImage(game, "BGCover", Pic("cover"));
  cover.raycast_target = false;
  m.BGCover = eng::Ref<eng::Object>(&cover.object());
  BuildExStageFrame(world, m, {.folder = kFolder, .lives = false});
}

}  // namespace game
