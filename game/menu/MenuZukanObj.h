#pragma once
// One page of the picture book: three entries, each a picture, a text that
// reads "??????" while the entry is hidden, and the entry's name as a picture
// in the device language once it is revealed.
#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace game {

class MenuZukanObj : public eng::Behaviour {
 public:
  static constexpr int kEntries = 3;
  static constexpr const char* kHidden = "??????";

  std::array<eng::Ref<eng::UiImage>, kEntries> Objs;
  std::array<eng::Ref<eng::UiText>, kEntries> names;
  std::array<eng::Ref<eng::UiImage>, kEntries> nameImgs;

  void SetObj(const std::array<bool, kEntries>& isOpen);
};

}  // namespace game
