/*
 * Small helpers for the stage selects that put up with null: without a LocalizeUtil the language
 * counts as not Japanese, and without an image the setters do nothing.
 */
#include "game/stageselect/StageSelectParts.h"

#include "game/common/LocalizeUtil.h"

namespace game {

bool StageSelectParts::IsJapanese() {
  const LocalizeUtil* l = LocalizeUtil::Instance();
  return l && l->isJapanese();
}

void StageSelectParts::SetColor(const eng::Ref<eng::UiImage>& image, const eng::Color& color) {
  if (image) image->color = color;
}

void StageSelectParts::SetPicture(const eng::Ref<eng::UiImage>& image, const Sprite& sprite) {
  if (image) image->picture = sprite;
}

std::string StageSelectParts::Indexed(const char* field, int i) {
  return std::string(field) + "[" + std::to_string(i) + "]";
}

}  // namespace game
