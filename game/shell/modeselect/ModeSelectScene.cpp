/*
 * Builds challenge mode's side select and fills in the references that ModeSelectManager works on.
 * The manager is created first because each button needs it as the receiver of its press. Title
 * and side buttons start with a base picture plus four language variants, from which the manager's
 * start() chooses.
 */
#include "game/shell/modeselect/ModeSelectScene.h"

#include <string>

#include "engine/core/world.h"
#include "game/common/LongLivedObjects.h"
#include "game/shell/modeselect/ModeSelectManager.h"
#include "game/shell/modeselect/SideSelectFoot.h"
#include "game/shell/title/ScreenParts.h"

namespace game {
namespace {

Sprite Picture(const std::string& name) {
  return LoadSprite(std::string(kModeSelectFolder) + "/" + name);
}

}  // namespace

void BuildModeSelectScene(eng::World& world) {
  EnsureLongLivedObjects(world);
  ModeSelectManager& m = world.create("ModeSelectManager").add<ModeSelectManager>();
  world.set_controller(m);

  eng::Object& screen = MakeScreenRoot(world, "ModeSelectCanvas");
  FullImage(screen, "Background", LoadSprite("Common/bg_table"));
  m.Omake_Title = &Image(screen, "Omake_Title", {40, 110, 1000, 300}, Picture("omake_title"));
  LoadVariants(kModeSelectFolder, "omake_title", m.Title_E, m.Title_K, m.Title_S, m.Title_T);
  // Rectangles are x, y, width, height. The left column spans 50 to 510 and the right 570 to 1030,
  // and each button starts at 960, 30 below its picture's end at 930.
  m.GohanImg = &Image(screen, "GohanImg", {50, 470, 460, 460}, Picture("side_gohan"));
  m.PanImg = &Image(screen, "PanImg", {570, 470, 460, 460}, Picture("side_pan"));
  m.GohanButton = &ButtonImage(screen, "GohanButton", {50, 960, 460, 200}, Picture("btn_gohan"), m,
                               "SelectMode_Gohan");
  LoadVariants(kModeSelectFolder, "btn_gohan", m.Gohan_E, m.Gohan_K, m.Gohan_S, m.Gohan_T);
  m.PanButton = &ButtonImage(screen, "PanButton", {570, 960, 460, 200}, Picture("btn_pan"), m,
                             "SelectMode_Pan");
  LoadVariants(kModeSelectFolder, "btn_pan", m.Pan_E, m.Pan_K, m.Pan_S, m.Pan_T);
  // The note's language is settled here at build time, as the manager keeps no reference to it.
  Image(screen, "OmakeNote", {140, 1240, 800, 130},
        LoadLocalizedSprite(kModeSelectFolder, "omake_note"));
  AddSideSelectFoot(screen, m);
}

}  // namespace game
