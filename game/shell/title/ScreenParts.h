#pragma once
// The few shapes every menu screen is built from: a canvas, elements placed
// as the art is drawn (a box from the top left of the parent, y down, in
// pixels of the 1080x1920 screen), pictures by path and buttons bound to an
// operation of the screen's controller.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/render/picture.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"

namespace eng {
class World;
}

namespace game {

using Sprite = std::shared_ptr<eng::Picture>;

struct Box {
  float x = 0, y = 0, w = 0, h = 0;
};

// The picture at Images/<path>. Nothing when it is missing (logged by the
// resources) or when nothing is drawn at all.
Sprite LoadSprite(std::string_view path);
// The same picture in the current language by the prefix form ("e_", ...),
// falling back to the Japanese one the screen already shows.
Sprite LoadLocalizedSprite(std::string_view folder, std::string_view name);

// A canvas with a full-screen root element to hang a screen on.
eng::Object& MakeScreenRoot(eng::World& world, std::string name);
// An element stretched over its parent.
eng::Object& FullElement(eng::Object& parent, std::string name);
eng::Object& Element(eng::Object& parent, std::string name, Box box);

eng::UiImage& Image(eng::Object& parent, std::string name, Box box, Sprite sprite);
eng::UiImage& FullImage(eng::Object& parent, std::string name, Sprite sprite);
// A picture that calls the controller's operation when tapped.
eng::UiImage& ButtonImage(eng::Object& parent, std::string name, Box box, Sprite sprite,
                          eng::Behaviour& controller, std::string op);

}  // namespace game
