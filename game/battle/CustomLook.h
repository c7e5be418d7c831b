#pragma once
// A custom look: the decorated character a battle keeps as a numbered PNG in
// the data folder, "customize_g_<n>.png" for rice and "customize_p_<n>.png"
// for bread, counted by "CUSTOM_G" and "CUSTOM_P". The albums show pictures 1
// to the counter, so the counter is raised only once its picture is there.
#include <optional>
#include <string>

#include "engine/render/image.h"

namespace game {

class CustomLook {
 public:
  static const char* CounterKey(bool gohan);
  static std::string FileName(bool gohan, int n);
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
