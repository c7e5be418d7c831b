/*
 * Builds a static one-screen scene of sprites under a camera it creates itself: the table at the
 * back, two rows of three faces above it, and five start buttons in front, all at fixed
 * coordinates.
 */
#include "game/shell/style/StyleGallery.h"

#include <string>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

void Sprite(eng::World& w, const std::string& picture, eng::Vec2 at, float scale, int order) {
  // The object is named after the last part of the path, so "Chara/pan_hit" becomes "pan_hit".
  eng::Object& o = w.create(picture.substr(picture.rfind('/') + 1));
  o.set_local_position(at);
  o.set_local_scale({scale, scale});
  auto& s = o.add<eng::SpriteRenderer>();
  if (auto* res = w.service<eng::Resources>()) s.picture = res->picture("Images/" + picture);
  s.sorting_order = order;
}

}  // namespace

void BuildStyleGallery(eng::World& w) {
  w.create("Main Camera").add<eng::Camera>();
  Sprite(w, "Common/bg_table", {0, 0}, 1, 0);
  const char* faces[] = {"normal_1", "normal_2", "hit"};
  for (int i = 0; i < 3; ++i) {
    Sprite(w, std::string("Chara/gohan_") + faces[i], {-1.8f + 1.8f * i, 3.4f}, 0.68f, 1);
    Sprite(w, std::string("Chara/pan_") + faces[i], {-1.8f + 1.8f * i, 1.7f}, 0.68f, 1);
  }
  const char* langs[] = {"", "e_", "k_", "s_", "t_"};
  for (int i = 0; i < 5; ++i) {
    // Two columns with the fifth button centred below: i = 3 gives (1.38, -1.85) and i = 4 gives
    // (0, -3.7).
    const eng::Vec2 at =
        i == 4 ? eng::Vec2{0, -3.7f} : eng::Vec2{i % 2 ? 1.38f : -1.38f, i < 2 ? 0.0f : -1.85f};
    Sprite(w, std::string("Common/") + langs[i] + "btn_start", at, 0.78f, 2);
  }
}

}  // namespace game
