#pragma once
// What both stage selects share: the tint of an open and of a locked stage,
// the unlock rule, the device question their stamps and bubbles ask, where
// the opponent and its bubble stand, and the names of array elements.
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/saturating.h"
#include "engine/ui/ui_image.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

struct StageSelectParts {
  static constexpr eng::Color kOpen{1, 1, 1, 1};
  static constexpr eng::Color kDimmed{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};

  static constexpr Box kOpponent{600, 250, 440, 440};
  static constexpr Box kBubble{30, 262, 580, 300};

  // Stage N opens once stage N - 1 is cleared; stage 1 is always open.
  // A console-set stage number may sit at the end of the range.
  static bool StageOpen(int clearStageNo, int stage) {
    return clearStageNo >= eng::saturating_add(stage, -1);
  }

  // The stamps, bubbles and button pictures ask isJapanese itself: a sixth
  // language is not Japanese here, though the five-language rule shows it
  // the Japanese pictures elsewhere.
  static bool IsJapanese();

  static void SetColor(const eng::Ref<eng::UiImage>& image, const eng::Color& color);
  static void SetPicture(const eng::Ref<eng::UiImage>& image, const Sprite& sprite);

  // An element of an array field is named with its index: "buttons[0]".
  static std::string Indexed(const char* field, int i);
};

}  // namespace game
