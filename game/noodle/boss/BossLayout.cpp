/*
 * Adds a picture that ignores taps and returns its object, ready to serve as a parent.
 */
#include "game/noodle/boss/BossLayout.h"

#include <utility>

namespace game {

eng::Object& Picture(eng::Object& parent, const std::string& name, Box box, Sprite picture) {
  eng::UiImage& image = Image(parent, name, box, std::move(picture));
  image.raycast_target = false;
  return image.object();
}

}  // namespace game
