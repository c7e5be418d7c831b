/*
 * Turns picture paths and pixel boxes into UI objects for a screen. Pictures are fetched through
 * the game world's resource service, with the current language's prefix added where asked. Image,
 * Label and ButtonImage build on Element, which does the conversion from art coordinates, and
 * FullImage builds on FullElement. LoadVariants and Localize work as a pair: the first fills the
 * slot of the current language, the second puts that slot on an image already built, so both must
 * run under the same language.
 */
#include "game/shell/title/ScreenParts.h"

#include "engine/core/world.h"
#include "engine/render/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/common/GameContext.h"
#include "game/common/LocalizeUtil.h"

namespace game {

Sprite LoadSprite(std::string_view path) {
  // Checked before GameWorld() is asked for, so without a world the result is simply an empty
  // picture.
  if (!HasGameWorld()) return nullptr;
  eng::Resources* resources = GameWorld().service<eng::Resources>();
  return resources ? resources->picture("Images/" + std::string(path)) : nullptr;
}

Sprite LoadLocalizedSprite(std::string_view folder, std::string_view name) {
  return LoadSprite(std::string(folder) + "/" + LangPrefix(CurrentLang()) + std::string(name));
}

std::array<Sprite, 4> LoadVariants(std::string_view folder, std::string_view name) {
  // Only the variant the five-language rule will pick is decoded: the language
  // cannot change while a scene lives, and a screen's worth of unused
  // full-size pictures costs more start-up time than everything else.
  std::array<Sprite, 4> out;
  const Lang lang = CurrentLang();
  // The slot is the language's enum value less one, so J must be 0 and E, K, S, T must follow as 1
  // to 4, the order Localize() reads them in. Under Japanese all four slots stay empty.
  if (lang != Lang::J)
    out[static_cast<int>(lang) - 1] =
        LoadSprite(std::string(folder) + "/" + LangPrefix(lang) + std::string(name));
  return out;
}

void LoadVariants(std::string_view folder, std::string_view name, Sprite& e, Sprite& k, Sprite& s,
                  Sprite& t) {
  // Overwrites all four targets, so those of the languages not in use end up empty.
  auto v = LoadVariants(folder, name);
  e = std::move(v[0]);
  k = std::move(v[1]);
  s = std::move(v[2]);
  t = std::move(v[3]);
}

eng::Object& MakeScreenRoot(eng::World& world, std::string name) {
  eng::Object& canvas = eng::make_canvas(world, "Canvas");
  return FullElement(canvas, std::move(name));
}

eng::Object& FullElement(eng::Object& parent, std::string name) {
  eng::Object& o = parent.world().create(std::move(name), &parent);
  auto& r = o.add<eng::UiRect>();
  // Anchors on opposite corners with no size delta make the element follow its parent's size.
  r.set_anchors({0, 0}, {1, 1});
  r.set_size_delta({0, 0});
  r.set_anchored_position({0, 0});
  return o;
}

eng::Object& Element(eng::Object& parent, std::string name, Box box) {
  eng::Object& o = parent.world().create(std::move(name), &parent);
  auto& r = o.add<eng::UiRect>();
  // Anchored to the parent's top left, so the box reads like the art's coordinates.
  r.set_anchors({0, 1}, {0, 1});
  r.set_size({box.w, box.h});
  // The position names the box's centre, with y negated because the art counts downwards: {40,
  // 150, 1000, 430} lands at (540, -365).
  r.set_anchored_position({box.x + box.w / 2, -(box.y + box.h / 2)});
  return o;
}

eng::UiImage& Image(eng::Object& parent, std::string name, Box box, Sprite sprite) {
  auto& image = Element(parent, std::move(name), box).add<eng::UiImage>();
  image.picture = std::move(sprite);
  return image;
}

eng::UiImage& FullImage(eng::Object& parent, std::string name, Sprite sprite) {
  auto& image = FullElement(parent, std::move(name)).add<eng::UiImage>();
  image.picture = std::move(sprite);
  return image;
}

eng::UiText& Label(eng::Object& parent, std::string name, Box box, int size, eng::Color color) {
  eng::UiText& text = Element(parent, std::move(name), box).add<eng::UiText>();
  text.font_size = size;
  text.color = color;
  text.align = eng::TextAlign::center;
  text.vertical_align = eng::VerticalAlign::middle;
  text.raycast_target = false;
  return text;
}

eng::UiImage& ButtonImage(eng::Object& parent, std::string name, Box box, Sprite sprite,
                          eng::Behaviour& controller, std::string op) {
  eng::UiImage& image = Image(parent, std::move(name), box, std::move(sprite));
  // The operation is passed as a name, so it must match one the controller has exposed.
  image.object().add<eng::Button>().on_click_call(controller, std::move(op));
  return image;
}

void Localize(const eng::Ref<eng::UiImage>& image, const Sprite& e, const Sprite& k,
              const Sprite& s, const Sprite& t) {
  eng::UiImage* i = image.get();
  // An image the screen never set is skipped, so callers need no check of their own.
  if (!i) return;
  switch (CurrentLang()) {
    case Lang::E:
      // Assigned even when the variant is empty, which then replaces the picture the image was
      // built with.
      i->picture = e;
      break;
    case Lang::K:
      i->picture = k;
      break;
    case Lang::S:
      i->picture = s;
      break;
    case Lang::T:
      i->picture = t;
      break;
    case Lang::J:
      break;
  }
}

void Localize(const eng::Ref<eng::UiImage>& image, const std::array<Sprite, 4>& ekst) {
  Localize(image, ekst[0], ekst[1], ekst[2], ekst[3]);
}

}  // namespace game
