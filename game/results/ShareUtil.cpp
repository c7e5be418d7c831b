/*
 * Turns a finished result into a post and opens it in the browser. MainMode and NoodleMode only
 * read the game state to name the mode, which SNSShare takes as an argument. SNSShare then works
 * in a fixed order: text, address, browser.
 */
#include "game/results/ShareUtil.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/browser.h"
#include "game/common/GameContext.h"
#include "game/common/MainController.h"
#include "game/common/SoundManager.h"
#include "game/results/ItemAward_Ex.h"
#include "game/results/ShareAddress.h"

namespace game {

ShareMode ShareUtil::MainMode() {
  if (MainController::ismodegohan) {
    return MainController::isomakemode ? ShareMode::GohanChallenge : ShareMode::Gohan;
  }
  return MainController::isomakemode ? ShareMode::PanChallenge : ShareMode::Pan;
}

ShareMode ShareUtil::NoodleMode() {
  switch (ItemAward_Ex::PlayedSide()) {
    case NoodleSide::Ramen:
      return ShareMode::Ramen;
    case NoodleSide::Pasta:
      return ShareMode::Pasta;
    case NoodleSide::LastBoss:
      return ShareMode::LastBoss;
  }
  // Reached only if PlayedSide returns something outside the three cases above.
  return ShareMode::Pasta;
}

void ShareUtil::SNSShare(ShareMode mode, bool isLine, bool isGameOver) {
  if (SoundManager* sound = FindSound()) sound->PlaySE(1);
  const std::string text = ShareText::Build(mode, CurrentLang(), MainController::selectStage,
                                            MainController::resultScore, isGameOver, isLine);
  const std::string address = isLine ? ShareAddress::Line(text) : ShareAddress::Tweet(text);
  // The world is checked first, so GameWorld() is not called without one. A missing world and a
  // missing service both leave a null browser.
  eng::Browser* browser = HasGameWorld() ? GameWorld().service<eng::Browser>() : nullptr;
  if (!browser) {
    eng::log::debug("no browser to share the result: " + address);
    return;
  }
  browser->open(address);
}

}  // namespace game
