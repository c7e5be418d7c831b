#include "game/stageselect/StageNameLabel.h"

#include "engine/core/object.h"
#include "engine/ui/ui_image.h"

namespace game {

void StageNameLabel::late_update() {
  auto* label = object().get<eng::UiImage>();
  const eng::Object* button = object().parent();
  const auto* picture = button ? button->get<eng::UiImage>() : nullptr;
  if (label && picture) label->color = picture->color;
}

}  // namespace game
