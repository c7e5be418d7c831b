/*
 * Fills the world's scene table, pairing each scene name with the function that builds it. Install
 * first makes the world reachable through GameContext, then binds the console fields, then
 * registers the scenes. Most scenes bring a Build function of their own; a scene that needs just
 * one controller object goes through the template instead.
 */
#include "game/common/GameScenes.h"

#include <string>

#include "engine/automation/fields.h"
#include "engine/core/world.h"
#include "game/battle/TransformScene.h"
#include "game/battle/TransformScene_Ex.h"
#include "game/common/GameContext.h"
#include "game/common/LongLivedObjects.h"
#include "game/common/MainController.h"
#include "game/common/Util.h"
#include "game/ending/EndingScene.h"
#include "game/menu/MenuScene.h"
#include "game/noodle/pasta/stage01/PanExStage01Scene.h"
#include "game/noodle/pasta/stage02/PanExStage02Scene.h"
#include "game/noodle/pasta/stage03/PanExStage03Scene.h"
#include "game/noodle/ramen/stage01/GohanExStage01Scene.h"
#include "game/noodle/boss/stage01/BossExStage01Scene.h"
#include "game/noodle/boss/stage02/BossExStage02Scene.h"
#include "game/noodle/boss/stage03/BossExStage03Scene.h"
#include "game/noodle/boss/stage04/BossExStage04Scene.h"
#include "game/noodle/ramen/stage02/GohanExStage02Scene.h"
#include "game/noodle/ramen/stage03/GohanExStage03Scene.h"
#include "game/results/ResultScene.h"
#include "game/results/ResultScene_Ex.h"
#include "game/shell/modeselect/ModeSelectScene.h"
#include "game/shell/modeselect/ModeSelectScene_Ex.h"
#include "game/shell/opening/OpeningScene.h"
#include "game/shell/splash/SplashScene.h"
#include "game/shell/style/StyleGallery.h"
#include "game/shell/test/TestManager.h"
#include "game/shell/title/TitleScene.h"
#include "game/stages/bread/stage01/PanStage01Scene.h"
#include "game/stages/bread/stage02/PanStage02Scene.h"
#include "game/stages/bread/stage03/PanStage03Scene.h"
#include "game/stages/bread/stage04/PanStage04Scene.h"
#include "game/stages/bread/stage05/PanStage05Scene.h"
#include "game/stages/rice/stage01/GohanStage01Scene.h"
#include "game/stages/rice/stage02/GohanStage02Scene.h"
#include "game/stages/rice/stage03/GohanStage03Scene.h"
#include "game/stages/rice/stage04/GohanStage04Scene.h"
#include "game/stages/rice/stage05/GohanStage05Scene.h"
#include "game/stageselect/SelectStageScene.h"
#include "game/stageselect/SelectStageScene_Ex.h"

namespace game {
namespace {

// A scene whose one controller object carries behaviour T.
template <class T>
void AddControllerScene(eng::World& world, const char* name, const char* controller) {
  // The lambda keeps the controller pointer, not a copy of the text, so the name passed in must
  // outlive the scene table. A string literal does.
  world.scenes().add(name, [controller](eng::World& w) {
    // Comes before the controller is created, so the shared game state, language, ads and sound
    // objects already exist when the behaviour is added. It also picks the font face for the
    // scene's labels.
    EnsureLongLivedObjects(w);
    w.set_controller(w.create(controller).add<T>());
  });
}

}  // namespace

void Install(eng::World& world) {
  // Until this runs, GameWorld() aborts and SaveData answers with fallbacks, so it stays ahead of
  // everything that may reach for the world.
  SetGameWorld(&world);
  // The bound fields are statics of MainController, so this works before any MainController object
  // exists. A world without the Fields service skips it and still gets its scenes.
  if (auto* fields = world.service<eng::Fields>()) MainController::BindFields(*fields);
  world.scenes().add(Util::SCENE_SPLASH, BuildSplashScene);
  // The one scene registered through the template, which makes the call to EnsureLongLivedObjects
  // for it.
  AddControllerScene<TestManager>(world, Util::SCENE_TEST, "TestManager");
  world.scenes().add(Util::SCENE_OPENNING, BuildOpeningScene);
  world.scenes().add(Util::SCENE_TITLE, BuildTitleScene);
  world.scenes().add(Util::SCENE_MODESELECT, BuildModeSelectScene);
  world.scenes().add(Util::SCENE_EX_MODE_SELECT, BuildModeSelectScene_Ex);
  // This name is not one of the Util constants that the other entries use.
  world.scenes().add(SCENE_STYLE, BuildStyleGallery);
  world.scenes().add(Util::SCENE_RESULT, BuildResultScene);
  world.scenes().add(Util::SCENE_RESULT_EX, BuildResultScene_Ex);
  // From here the rice and bread stages are mixed and out of numeric order. Only the pairing on
  // each line ties a name to its builder, so check both halves when adding or moving one.
  world.scenes().add(Util::SCENE_GOHAN_02, BuildGohanStage02);
  world.scenes().add(Util::SCENE_STAGESELECT, BuildSelectStageScene);
  world.scenes().add(Util::SCENE_EX_STAGE_SELECT, BuildSelectStageScene_Ex);
  world.scenes().add(Util::SCENE_PAN_01, BuildPanStage01);
  world.scenes().add(Util::SCENE_GOHAN_01, BuildGohanStage01);
  world.scenes().add(Util::SCENE_PAN_03, BuildPanStage03);
  world.scenes().add(Util::SCENE_PAN_02, BuildPanStage02);
  world.scenes().add(Util::SCENE_PAN_05, BuildPanStage05);
  world.scenes().add(Util::SCENE_GOHAN_03, BuildGohanStage03);
  world.scenes().add(Util::SCENE_PAN_04, BuildPanStage04);
  world.scenes().add(Util::SCENE_GOHAN_04, BuildGohanStage04);
  world.scenes().add(Util::SCENE_GOHAN_05, BuildGohanStage05);
  world.scenes().add(Util::SCENE_MENU, BuildMenuScene);
  world.scenes().add(Util::SCENE_MENU_EX, BuildMenuScene_Ex);
  world.scenes().add(Util::SCENE_TRANSFORM, BuildTransformScene);
  world.scenes().add(Util::SCENE_ENDING, BuildEndingScene);
  // The name is the base followed by a two-digit stage number. Code that opens the scene has to
  // form the same text: a base followed by "1" would be a different name from the one ending in
  // "01". The std::string wrapper makes + join text.
  world.scenes().add(std::string(Util::SCENE_EX_GOHAN_BASE) + "01", BuildGohanExStage01);
  // The boss stages have a whole constant for each name, unlike the rice and pasta stages, which
  // add digits to a base.
  world.scenes().add(Util::SCENE_EX_BOSS_01, BuildBossExStage01);
  world.scenes().add(Util::SCENE_EX_BOSS_02, BuildBossExStage02);
  world.scenes().add(Util::SCENE_EX_BOSS_03, BuildBossExStage03);
  world.scenes().add(Util::SCENE_EX_BOSS_04, BuildBossExStage04);
  world.scenes().add(std::string(Util::SCENE_EX_GOHAN_BASE) + "02", BuildGohanExStage02);
  world.scenes().add(std::string(Util::SCENE_EX_GOHAN_BASE) + "03", BuildGohanExStage03);
  // Pasta names are formed like the ramen ones, from their own base, so the two sets stay apart
  // though both end in 01 to 03.
  world.scenes().add(std::string(Util::SCENE_EX_PAN_BASE) + "01", BuildPanExStage01);
  world.scenes().add(std::string(Util::SCENE_EX_PAN_BASE) + "02", BuildPanExStage02);
  world.scenes().add(std::string(Util::SCENE_EX_PAN_BASE) + "03", BuildPanExStage03);
  world.scenes().add(Util::SCENE_TRANSFORM_EX, BuildTransformScene_Ex);
}

}  // namespace game
