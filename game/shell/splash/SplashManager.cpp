#include "game/shell/splash/SplashManager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/common/DevelopmentSave.h"
#include "game/common/GameContext.h"
#include "game/common/Util.h"

namespace game {

SplashManager::SplashManager() {
  expose("GoTitle", [this] { GoTitle(); });
}

void SplashManager::start() {
  eng::log::set_debug(false);
  // Only the development host (its own data folder) is wiped; a player's save never is.
  if (Platform::Code() == 0) {
    eng::log::set_debug(true);
    SaveData::DeleteAll();
    WriteDevelopmentSave();
  }
  invoke("GoTitle", 0.5);
}

void SplashManager::GoTitle() {
  world().load_scene(SaveData::GetInt(Util::FIRST_LAUNCH) == 1 ? Util::SCENE_TITLE
                                                               : Util::SCENE_OPENNING);
}

}  // namespace game
