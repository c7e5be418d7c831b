#include "game/results/ShareUtil.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/browser.h"
#include "game/common/GameContext.h"
#include "game/common/MainController.h"
#include "game/common/SoundManager.h"
#include "game/results/ShareAddress.h"

namespace game {

ShareMode ShareUtil::MainMode() {
  if (MainController::ismodegohan) {
    return MainController::isomakemode ? ShareMode::GohanChallenge : ShareMode::Gohan;
  }
  return MainController::isomakemode ? ShareMode::PanChallenge : ShareMode::Pan;
}

ShareMode ShareUtil::NoodleMode() {
  if (MainController::isboss) return ShareMode::LastBoss;
  return MainController::isramen ? ShareMode::Ramen : ShareMode::Pasta;
}

void ShareUtil::SNSShare(ShareMode mode, bool isLine, bool isGameOver) {
  if (SoundManager* sound = FindSound()) sound->PlaySE(1);
  const std::string text = ShareText::Build(mode, CurrentLang(), MainController::selectStage,
                                            MainController::resultScore, isGameOver, isLine);
  const std::string address = isLine ? ShareAddress::Line(text) : ShareAddress::Tweet(text);
  eng::Browser* browser = HasGameWorld() ? GameWorld().service<eng::Browser>() : nullptr;
  if (!browser) {
    eng::log::debug("no browser to share the result: " + address);
    return;
  }
  browser->open(address);
}

}  // namespace game
