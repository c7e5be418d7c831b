#include "game/noodle/boss/stage03/BossExStage03Scene.h"

#include <algorithm>
#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/common/LocalizeUtil.h"
#include "game/noodle/boss/BossLayout.h"
#include "game/noodle/boss/stage03/ExB03_Obj.h"
#include "game/noodle/boss/stage03/ExB03_Player.h"
#include "game/noodle/boss/stage03/ExGameManager_B03.h"
#include "game/shell/title/ScreenParts.h"

namespace game {
namespace {

constexpr const char* kFolder = "BossEx03";
// Enough in a lane for a launch in it about every three seconds, each gone
// thirteen: now and then a lane runs dry for a moment.
constexpr int kPerLane = 4;
constexpr float kLaneX[] = {240, 540, 840};
// Screen pixels: where the marchers wait, the end line, Gohan's row.
constexpr float kStartY = 520;
// The ones waiting queue up into the gate, the next to go in front.
constexpr float kQueueStep = 30;
constexpr float kEndY = 1300;
constexpr float kPlayerY = 1400;
constexpr float kMarcher = 170;
constexpr float kPlayer = 230;
constexpr Box kBoss{420, 140, 240, 240};
constexpr Box kSwipeHint{280, 1500, 520, 110};
constexpr Box kAttackButton{320, 1600, 440, 180};
const char* const kKinds[] = {"obj_teshita", "obj_tougarashi", "obj_onion"};

Sprite Pic(const char* name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

void BuildMarcher(eng::Object& layer, std::vector<eng::Ref<eng::Object>>& lane, const char* field,
                  int line, int j) {
  eng::Object& o = Element(layer, std::string(field) + "[" + std::to_string(j) + "]",
                           Centred(kLaneX[line], kStartY - j * kQueueStep, kMarcher, kMarcher));
  auto& marcher = o.add<ExB03_Obj>();
  // The shot's light runs from the marcher down towards Gohan, under it.
  marcher.beam = eng::Ref<eng::Object>(
      &Picture(o, "beam", {kMarcher / 2 - 50, kMarcher / 2, 100, 600}, Pic("beam")));
  for (const char* kind : kKinds)
    marcher.objs.emplace_back(&Picture(o, kind, {0, 0, kMarcher, kMarcher}, Pic(kind)));
  marcher.damage =
      eng::Ref<eng::Object>(&Picture(o, "damage", {-15, -15, 200, 200}, Pic("damage")));
  marcher.beam->set_active(false);
  marcher.damage->set_active(false);
  lane.emplace_back(&o);
}

void BuildPieces(eng::Object& layer, ExGameManager_B03& m) {
  Picture(layer, "Boss", kBoss, Pic("boss"));
  m.Obj_End = eng::Ref<eng::Object>(&Element(layer, "Obj_End", Centred(kLaneX[1], kEndY, 1, 1)));
  m.Player_Left =
      eng::Ref<eng::Object>(&Element(layer, "Player_Left", Centred(kLaneX[0], kPlayerY, 1, 1)));
  m.Player_Start =
      eng::Ref<eng::Object>(&Element(layer, "Player_Start", Centred(kLaneX[1], kPlayerY, 1, 1)));
  m.Player_Right =
      eng::Ref<eng::Object>(&Element(layer, "Player_Right", Centred(kLaneX[2], kPlayerY, 1, 1)));
  // From the back of the queue, so the front ones are drawn over it; the
  // lanes keep front-first order, the order they set off in.
  for (int j = kPerLane - 1; j >= 0; --j) {
    BuildMarcher(layer, m.Objs, "Objs", 0, j);
    BuildMarcher(layer, m.Objs2, "Objs2", 1, j);
    BuildMarcher(layer, m.Objs3, "Objs3", 2, j);
  }
  for (auto* lane : {&m.Objs, &m.Objs2, &m.Objs3}) std::reverse(lane->begin(), lane->end());

  eng::Object& player = Element(layer, "Player", Centred(kLaneX[1], kPlayerY, kPlayer, kPlayer));
  auto& figure = player.add<ExB03_Player>();
  figure.DefaultImg = eng::Ref<eng::Object>(
      &Picture(player, "DefaultImg", {0, 0, kPlayer, kPlayer}, Pic("player_default")));
  figure.DamageImg = eng::Ref<eng::Object>(
      &Picture(player, "DamageImg", {0, 0, kPlayer, kPlayer}, Pic("player_damage")));
  figure.DamageImg->set_active(false);
  m.Player = eng::Ref<eng::Object>(&player);

  Picture(layer, "SwipeHint", kSwipeHint, LoadLocalizedSprite(kFolder, "swipe_hint"));
  ButtonImage(layer, "AttackButton", kAttackButton, LoadLocalizedSprite(kFolder, "btn_attack"), m,
              "CheckHit");
}

}  // namespace

void BuildBossExStage03(eng::World& world) {
  BuildBossStage<ExGameManager_B03>(world, "ExGameManager_B03", kFolder, /*lives=*/true,
                                    BuildPieces);
}

}  // namespace game
