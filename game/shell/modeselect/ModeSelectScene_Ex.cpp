/*
 * Builds noodle mode's side select and hands its pictures, buttons and language variants to
 * ModeSelectManager_Ex. The manager comes first because the buttons are bound to it by method
 * name. Picture and button of a side are separate images, since locking blackens the one and hides
 * the other.
 */
#include "game/shell/modeselect/ModeSelectScene_Ex.h"

#include <string>

#include "engine/core/world.h"
#include "game/common/LongLivedObjects.h"
#include "game/shell/modeselect/ModeSelectManager_Ex.h"
#include "game/shell/modeselect/SideSelectFoot.h"
#include "game/shell/title/ScreenParts.h"

namespace game {
namespace {

Sprite Picture(const std::string& name) {
  return LoadSprite(std::string(kModeSelectFolder) + "/" + name);
}

}  // namespace

void BuildModeSelectScene_Ex(eng::World& world) {
  EnsureLongLivedObjects(world);
  ModeSelectManager_Ex& m = world.create("ModeSelectManager_Ex").add<ModeSelectManager_Ex>();
  world.set_controller(m);

  eng::Object& screen = MakeScreenRoot(world, "ModeSelectCanvas");
  FullImage(screen, "Background", LoadSprite("Common/bg_table"));
  Image(screen, "MenTitle", {40, 110, 1000, 300},
        LoadLocalizedSprite(kModeSelectFolder, "men_title"));
  // Each picture shares its button's centre line: ramen 70 + 210 and 50 + 230 both give 280, pasta
  // gives 800 and the boss 540.
  m.RamenObj = &Image(screen, "RamenObj", {70, 440, 420, 420}, Picture("ramen"));
  m.PastaObj = &Image(screen, "PastaObj", {590, 440, 420, 420}, Picture("pasta"));
  m.BossObj = &Image(screen, "BossObj", {340, 1060, 400, 400}, Picture("boss"));
  m.RamenBtn = &ButtonImage(screen, "RamenBtn", {50, 880, 460, 170}, Picture("btn_ramen"), m,
                            "SelectMode_Ramen");
  m.RamenSPs = LoadVariants(kModeSelectFolder, "btn_ramen");
  m.PastaBtn = &ButtonImage(screen, "PastaBtn", {570, 880, 460, 170}, Picture("btn_pasta"), m,
                            "SelectMode_Pasta");
  m.PastaSPs = LoadVariants(kModeSelectFolder, "btn_pasta");
  // This button starts at 1420, 40 above the lower edge of the boss picture at 1460, and is added
  // after it.
  m.BossBtn = &ButtonImage(screen, "BossBtn", {290, 1420, 500, 170}, Picture("btn_boss"), m,
                           "SelectMode_Boss");
  m.BossSPs = LoadVariants(kModeSelectFolder, "btn_boss");
  AddSideSelectFoot(screen, m);
}

}  // namespace game
