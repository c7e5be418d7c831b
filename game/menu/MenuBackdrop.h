#pragma once
// The boards the challenge and noodle menu lays its tabs on carry words, so
// each has a picture per language: outside Japanese "Images/Menu/" + the
// language's prefix + the board's own picture name.
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"

namespace game {

// `name` in the device language, on `board`.
void LocalizeBackdrop(const eng::Ref<eng::UiImage>& board, const std::string& name);
// The board's own picture in the device language.
void LocalizeBackdrop(const eng::Ref<eng::UiImage>& board);

}  // namespace game
