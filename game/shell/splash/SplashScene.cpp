#include "game/shell/splash/SplashScene.h"

#include "engine/core/world.h"
#include "game/common/LongLivedObjects.h"
#include "game/shell/splash/SplashManager.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

void BuildSplashScene(eng::World& world) {
  EnsureLongLivedObjects(world);
  world.set_controller(world.create("SplashManager").add<SplashManager>());

  // The title's own pictures, so the splash hands over to a screen that looks
  // like it rather than cutting in from black.
  eng::Object& screen = MakeScreenRoot(world, "SplashCanvas");
  FullImage(screen, "Background", LoadSprite("Common/bg_table"));
  Image(screen, "Logo", {40, 360, 1000, 430}, LoadLocalizedSprite("Title", "logo"));
  Image(screen, "GohanChara", {90, 900, 400, 400}, LoadSprite("Chara/gohan_normal_1"));
  Image(screen, "PanChara", {590, 900, 400, 400}, LoadSprite("Chara/pan_normal_1"));
  Image(screen, "Versus", {450, 1010, 180, 180}, LoadSprite("Title/versus"));
}

}  // namespace game
