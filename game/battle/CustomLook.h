#pragma once
// Keeping a custom look: the decorated character a battle saves as a
// numbered PNG in the data folder (names and counters in CustomLookFile, which
// reads them back). The albums show pictures 1 to the counter, so the counter
// is raised only once its picture is there.
#include <optional>
#include <string>

#include "engine/render/image.h"

namespace game {

class CustomLook {
 public:
  // The number the side's next look takes; nothing (logged) when the counter
  // is at its largest value or holds no count at all.
  static std::optional<int> NextNumber(bool gohan);
  // The picture as look n of the side, written to a temporary name and
  // renamed into place; false (logged) when it is empty or cannot be written.
  static bool Write(const eng::Image& look, bool gohan, int n);
  // Look n of the side is kept: its counter moves on to n.
  static void Record(bool gohan, int n);
};

}  // namespace game
