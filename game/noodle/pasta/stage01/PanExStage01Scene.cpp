#include "game/noodle/pasta/stage01/PanExStage01Scene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/noodle/common/ExStageFrame.h"
#include "game/noodle/pasta/stage01/ExGameManager_P01.h"
#include "game/shell/title/ScreenParts.h"

namespace game {
namespace {

using M01 = ExGameManager_P01;

constexpr const char* kFolder = "ExP01";
// Kinds 0 to 4 score; the rest of the catalogue are the pictures to spare.
constexpr int kKinds = 8;

// Screen pixels. The aim stands at the middle of the screen; a pass slides
// each line left from slot 0 under the aim until slot 3 has gone past it, so
// at rest, between passes, the first slot waits under the aim.
constexpr float kAimX = 540;
constexpr float kLineY[] = {640, 940};
constexpr float kPitch = 270;
constexpr float kSlot = 210;
constexpr float kLineW = kPitch * M01::kSlots;
constexpr float kStartLeft = kAimX - kPitch / 2;
constexpr float kEndLeft = kAimX - 260 - kPitch * (M01::kSlots - 0.5f);
// The bounce of a hit picture: up, then down below where it sat.
constexpr float kBounceUp = 90;
constexpr float kBounceDown = -40;
// The aim sees line 1's bases. Two neighbours touch it together for a few
// pixels of the pass, so there is no dead gap between two slots.
constexpr eng::Vec2 kAimArea{60, 80};
constexpr eng::Vec2 kBaseArea{230, 80};
constexpr Box kAimFrame{kAimX - 130, kLineY[0] - 150, 260, kLineY[1] - kLineY[0] + 300};
constexpr Box kPlayer{40, 1200, 460, 460};
constexpr Box kFire{500, 1330, 540, 280};

Sprite Pic(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

std::string Indexed(const std::string& field, int i) {
  return field + "[" + std::to_string(i) + "]";
}

Box LineBox(float left, float y) {
  return {left, y - kSlot / 2, kLineW, kSlot};
}

ExP01_Target& Slot(eng::Object& line, const std::string& name, int i, const Sprite& hit) {
  eng::Object& slot = Element(line, name, {kPitch * i + (kPitch - kSlot) / 2, 0, kSlot, kSlot});
  auto& target = slot.add<ExP01_Target>();
  eng::UiImage& img = FullImage(slot, "T_Img", nullptr);
  img.raycast_target = false;
  target.T_Img = eng::Ref<eng::UiImage>(&img);
  eng::UiImage& flash = Image(slot, "T_Hit", {-30, -30, kSlot + 60, kSlot + 60}, hit);
  flash.raycast_target = false;
  flash.object().set_active(false);
  target.T_Hit = eng::Ref<eng::Object>(&flash.object());
  target.T_Up = eng::Ref<eng::Object>(&Element(slot, "T_Up", {0, -kBounceUp, kSlot, kSlot}));
  target.T_Down = eng::Ref<eng::Object>(&Element(slot, "T_Down", {0, -kBounceDown, kSlot, kSlot}));
  return target;
}

void BuildLine(eng::Object& game, M01& m, int n) {
  const float y = kLineY[n];
  const std::string name = "Line0" + std::to_string(n + 1);
  Image(game, "Belt0" + std::to_string(n + 1), {0, y - 40, 1080, 150}, Pic("belt")).raycast_target =
      false;
  eng::Object& start = Element(game, name + "_Start", LineBox(kStartLeft, y));
  eng::Object& end = Element(game, name + "_End", LineBox(kEndLeft, y));
  eng::Object& line = Element(game, name, LineBox(kStartLeft, y));
  auto& slots = n == 0 ? m.target_obj01 : m.target_obj02;
  const std::string field = n == 0 ? "target_obj01" : "target_obj02";
  const Sprite hit = Pic("hit");
  for (int i = 0; i < M01::kSlots; ++i) {
    slots[i] = eng::Ref<ExP01_Target>(&Slot(line, Indexed(field, i), i, hit));
    // Line 1's slots stand on the bases the aim looks for.
    if (n == 0) {
      eng::Object& base = Element(line, "Base0" + std::to_string(i + 1),
                                  {kPitch * i + (kPitch - kBaseArea.x) / 2, 0, kBaseArea.x, kSlot});
      base.add<eng::BoxCollider2D>(kBaseArea).set_trigger(true);
    }
  }
  (n == 0 ? m.Line01 : m.Line02) = eng::Ref<eng::Object>(&line);
  (n == 0 ? m.Line01_Start : m.Line02_Start) = eng::Ref<eng::Object>(&start);
  (n == 0 ? m.Line01_End : m.Line02_End) = eng::Ref<eng::Object>(&end);
}

}  // namespace

void BuildPanExStage01(eng::World& world) {
  auto& m = MakeExStageManager<M01>(world, "ExGameManager_P01");
  for (int k = 0; k < kKinds; ++k) m.target_sp.push_back(Pic("kind" + std::to_string(k)));

  eng::Object& game = BuildExGameCanvas(world);
  FullImage(game, "Background", Pic("bg")).raycast_target = false;
  for (int n = 0; n < 2; ++n) BuildLine(game, m, n);

  eng::Object& aim = Element(
      game, "Aim", {kAimX - kAimArea.x / 2, kLineY[0] - kAimArea.y / 2, kAimArea.x, kAimArea.y});
  aim.add<eng::Rigidbody2D>(eng::BodyType::kKinematic);
  aim.add<eng::BoxCollider2D>(kAimArea).set_trigger(true);
  auto& sight = aim.add<ExP01_Aim>();
  Image(game, "AimFrame", kAimFrame, Pic("aim")).raycast_target = false;

  eng::UiImage& rest = Image(game, "Pan1", kPlayer, Pic("pan1"));
  eng::UiImage& firing = Image(game, "Pan2", kPlayer, Pic("pan2"));
  rest.raycast_target = firing.raycast_target = false;
  firing.object().set_active(false);
  m.Pan1 = eng::Ref<eng::Object>(&rest.object());
  m.Pan2 = eng::Ref<eng::Object>(&firing.object());
  ButtonImage(game, "FireButton", kFire, LoadLocalizedSprite(kFolder, "fire"), sight, "Fire");
  BuildExStageFrame(world, m, {.folder = kFolder, .lives = false});
}

}  // namespace game
