#include "game/noodle/boss/stage01/BossExStage01Scene.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/noodle/boss/BossLayout.h"
#include "game/noodle/boss/stage01/ExB01_Obj.h"
#include "game/noodle/boss/stage01/ExGameManager_B01.h"
#include "game/shell/title/ScreenParts.h"

namespace game {
namespace {

constexpr const char* kFolder = "BossEx01";
constexpr int kPots = 6;
constexpr int kColumns = 3;
constexpr float kColumnX[kColumns] = {200, 540, 880};
// Where each row's pot mouths are, in screen pixels.
constexpr float kMouthY[] = {760, 1230};
// A pot's tap area from its mouth: the raised object above it, the pot below.
constexpr float kPotWidth = 300;
constexpr float kAboveMouth = 240;
constexpr float kBelowMouth = 260;
// In the pot's own area (y down from its top): the object's centre raised
// (its bottom just behind the front lip) and sunk (hidden by the pot).
constexpr float kRaisedY = 230;
constexpr float kSunkY = 410;
constexpr float kObject = 180;
// Gohan swings from the upper left of the pot, the hammer on the object.
constexpr float kSwingLeft = 50;
constexpr float kSwingAbove = 170;
constexpr Box kPlayerBase{400, 1470, 280, 280};
constexpr float kPlayer = 250;

Sprite Pic(const char* name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

// A kind's picture with its hit picture on it, so the hit shows where the
// object was tapped, moving on with it.
eng::Object& Kind(eng::Object& pot, const char* name, const char* picture, const char* hit,
                  eng::Ref<eng::Object>& hit_ref) {
  eng::Object& o =
      Picture(pot, name, Centred(kPotWidth / 2, kSunkY, kObject, kObject), Pic(picture));
  hit_ref = eng::Ref<eng::Object>(
      &Picture(o, std::string(name) + "_2", {0, 0, kObject, kObject}, Pic(hit)));
  return o;
}

void BuildPot(eng::Object& layer, ExGameManager_B01& m, int i) {
  const float x = kColumnX[i % kColumns];
  const float mouth = kMouthY[i / kColumns];
  const std::string name = "TargetObjs[" + std::to_string(i) + "]";
  // The whole pot takes the tap; a clear picture lets it be hit.
  eng::UiImage& area = Image(
      layer, name, {x - kPotWidth / 2, mouth - kAboveMouth, kPotWidth, kAboveMouth + kBelowMouth},
      nullptr);
  area.color = {1, 1, 1, 0};
  eng::Object& pot = area.object();
  auto& obj = pot.add<ExB01_Obj>();
  pot.add<eng::Button>().on_click_call(obj, "Tap");

  Picture(pot, name + "Back", {0, kAboveMouth - 64, kPotWidth, 120}, Pic("pot_back"));
  obj.OBJ01 = eng::Ref<eng::Object>(&Kind(pot, "OBJ01", "teshita", "teshita_hit", obj.OBJ01_2));
  obj.OBJ02 = eng::Ref<eng::Object>(&Kind(pot, "OBJ02", "egg", "egg_hit", obj.OBJ02_2));
  Picture(pot, name + "Front", {0, kAboveMouth - 14, kPotWidth, 280}, Pic("pot_front"));
  obj.Top = eng::Ref<eng::Object>(&Element(pot, "Top", Centred(kPotWidth / 2, kRaisedY, 1, 1)));
  obj.Bottom = eng::Ref<eng::Object>(&Element(pot, "Bottom", Centred(kPotWidth / 2, kSunkY, 1, 1)));

  m.TargetObjs.emplace_back(&pot);
  m.PlayerPosis.emplace_back(&Element(layer, "PlayerPosis[" + std::to_string(i) + "]",
                                      Centred(x - kSwingLeft, mouth - kSwingAbove, 1, 1)));
}

void BuildPieces(eng::Object& layer, ExGameManager_B01& m) {
  for (int i = 0; i < kPots; ++i) BuildPot(layer, m, i);
  m.Player_Base =
      eng::Ref<eng::Object>(&Picture(layer, "Player_Base", kPlayerBase, Pic("player_base")));
  eng::Object& swing =
      Picture(layer, "Player_Obj", Centred(540, 900, kPlayer, kPlayer), Pic("player_hit"));
  swing.set_active(false);
  m.Player_Obj = eng::Ref<eng::Object>(&swing);
}

}  // namespace

void BuildBossExStage01(eng::World& world) {
  BuildBossStage<ExGameManager_B01>(world, "ExGameManager_B01", kFolder, /*lives=*/false,
                                    BuildPieces);
}

}  // namespace game
