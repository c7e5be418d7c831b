/*
 * Copies the colour of a button's image onto the name laid over it, in the late update so that
 * colour changes made in the same frame's update are picked up.
 */
#include "game/stageselect/StageNameLabel.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/ui/ui_image.h"

namespace game {

namespace {

// The label's picture and its button's, or nothing when either is missing.
std::pair<eng::UiImage*, const eng::UiImage*> pictures(const eng::Object& label) {
  const eng::Object* button = label.parent();
  auto* own = label.get<eng::UiImage>();
  const auto* its = button ? button->get<eng::UiImage>() : nullptr;
  // Both or neither, so callers need to test just the first.
  if (!own || !its) return {nullptr, nullptr};
  return {own, its};
}

}  // namespace

bool StageNameLabel::idle() const {
  const auto [label, picture] = pictures(object());
  // A label with no pair to copy between counts as idle too.
  return !label || label->color == picture->color;
}

void StageNameLabel::late_update() {
  if (const auto [label, picture] = pictures(object()); label) label->color = picture->color;
}

}  // namespace game
