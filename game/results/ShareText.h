#pragma once
// The words of a shared result: a header, the mode and stage, the outcome and
// a download mark, in the player's language. The download link itself is the
// address's business (ShareAddress).
#include <string>

#include "game/common/LocalizeUtil.h"

namespace game {

// Which result is told: the main result screen knows the first four, the
// noodle result screen the last three.
enum class ShareMode { Gohan, GohanChallenge, Pan, PanChallenge, Ramen, Pasta, LastBoss };

class ShareText {
 public:
  // clear:     header "\n" mode stage clear-word score " \n" mark
  // game over: header "\n" mode stage " " game-over-word "\n" mark
  // The mark points down for the social network, right for the messaging app.
  static std::string Build(ShareMode mode, Lang lang, int stage, int score, bool isGameOver,
                           bool isLine);
};

}  // namespace game
