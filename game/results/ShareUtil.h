#pragma once
// The two share buttons of both result screens: the post of this result,
// opened in the browser without waiting for it.
#include "game/results/ShareText.h"

namespace game {

class ShareUtil {
 public:
  // The result screen's mode from the game-state fields.
  static ShareMode MainMode();    // isomakemode, ismodegohan
  static ShareMode NoodleMode();  // isboss, else isramen, else pasta

  // Plays effect 1, builds the post of selectStage and resultScore in the
  // player's language and opens it on the messaging app's share page
  // (isLine) or the social network's post-compose page. Without a browser
  // the post is only logged.
  static void SNSShare(ShareMode mode, bool isLine, bool isGameOver);
};

}  // namespace game
