#pragma once
// The few shapes every menu screen is built from: a canvas, elements placed
// as the art is drawn (a box from the top left of the parent, y down, in
// pixels of the 1080x1920 screen), pictures by path and buttons bound to an
// operation of the screen's controller.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/picture.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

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
// The picture folder/name in the current language by the prefix form ("e_", ...).
Sprite LoadLocalizedSprite(std::string_view folder, std::string_view name);
// The English, Korean, Simplified and Traditional Chinese variants of the
// Japanese picture folder/name.
std::array<Sprite, 4> LoadVariants(std::string_view folder, std::string_view name);
void LoadVariants(std::string_view folder, std::string_view name, Sprite& e, Sprite& k, Sprite& s,
                  Sprite& t);

// A canvas with a full-screen root element to hang a screen on.
eng::Object& MakeScreenRoot(eng::World& world, std::string name);
// An element stretched over its parent.
eng::Object& FullElement(eng::Object& parent, std::string name);
eng::Object& Element(eng::Object& parent, std::string name, Box box);

eng::UiImage& Image(eng::Object& parent, std::string name, Box box, Sprite sprite);
eng::UiImage& FullImage(eng::Object& parent, std::string name, Sprite sprite);
// Words centred in their box, letting taps through to what lies under them.
eng::UiText& Label(eng::Object& parent, std::string name, Box box, int size, eng::Color color);
// A picture that calls the controller's operation when tapped.
eng::UiImage& ButtonImage(eng::Object& parent, std::string name, Box box, Sprite sprite,
                          eng::Behaviour& controller, std::string op);

// Shows the variant of the current language (E, K, S, T); Japanese keeps the
// picture the screen was built with.
void Localize(const eng::Ref<eng::UiImage>& image, const Sprite& e, const Sprite& k,
              const Sprite& s, const Sprite& t);
void Localize(const eng::Ref<eng::UiImage>& image, const std::array<Sprite, 4>& ekst);

}  // namespace game
