#pragma once
// The two shapes the last boss's four scenes are laid out with: boxes
// centred on a point of the screen, and pictures that let taps through to
// whatever control lies under them.
#include <string>

#include "game/shell/title/ScreenParts.h"

namespace game {

// A box of w by h pixels centred on the screen point (x, y).
inline Box Centred(float x, float y, float w, float h) {
  return {x - w / 2, y - h / 2, w, h};
}

// A picture among the pieces, taking no taps.
eng::Object& Picture(eng::Object& parent, const std::string& name, Box box, Sprite picture);

}  // namespace game
