/*
 * Tests the screen's shape and joins save keys from their parts.
 */
#include "game/common/Util.h"

namespace game {

bool Util::isVertically(int width, int height) {
  const float ratio = static_cast<float>(height) / static_cast<float>(width);
  // 1080 by 1920 gives 1.7778, so false; 1536 by 2048 gives 1.3333, so true.
  return static_cast<double>(ratio) <= 1.77;
}

namespace SaveKey {
std::string Stage(const char* prefix, int stage) {
  // The zero is fixed, not padding: "G" with 10 gives "G010".
  return std::string(prefix) + "0" + std::to_string(stage);
}
std::string Item(bool gohan, int stage, int k) {
  return Stage(gohan ? "G" : "P", stage) + "_Item_" + std::to_string(k);
}
std::string ChallengeItem(bool gohan, int stage) {
  return Stage(gohan ? "OK_G" : "OK_P", stage) + "_Item";
}
}  // namespace SaveKey

}  // namespace game
