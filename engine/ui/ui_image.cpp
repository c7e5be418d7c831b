/*
 * Draws an image element from a matching pair of cuts, one in the rectangle's local space and one
 * in picture pixels. The rectangle is first shrunk to the picture's proportions if asked, then
 * both cuts are trimmed by the fill amount. The local cut becomes the screen box, the pixel cut
 * the source.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/renderer.h"
#include "engine/ui/ui_rect.h"

namespace eng {
namespace {

// Which part of the rectangle (its own space, y up) shows which part of the
// picture (its pixels, y down).
struct PictureCut {
  Rect local;
  SDL_Rect src;
};

std::optional<PictureCut> cut_picture(const Rect& rect, Vec2 pivot, int width, int height,
                                      bool preserve_aspect, FillMethod method, float amount,
                                      int origin) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  Rect r = rect;
  const Vec2 size = r.size();
  // Zero sizes must leave before the divisions below, and a zero amount before the one-pixel
  // minimum would show a sliver.
  if (width <= 0 || height <= 0 || size.x <= 0 || size.y <= 0 || amount <= 0) return std::nullopt;
  if (preserve_aspect) {
    const float picture_ratio = static_cast<float>(width) / height;
    // A 200 by 100 picture in a 100 by 100 rectangle has ratio 2 against 1, so its height becomes
    // 50, and pivot 0.5 leaves 25 of the spare 50 below it.
    if (picture_ratio > size.x / size.y) {
      const float h = size.x / picture_ratio;
      r.min.y += (size.y - h) * pivot.y;
      r.max.y = r.min.y + h;
    } else {
      const float w = size.y * picture_ratio;
      r.min.x += (size.x - w) * pivot.x;
      r.max.x = r.min.x + w;
    }
  }
  PictureCut cut{r, {0, 0, width, height}};
  if (amount >= 1) return cut;
  if (method == FillMethod::horizontal) {
    const float w = r.size().x * amount;
    // At least one pixel, since a small amount can round to 0: 100 wide at 0.001 gives 0.1.
    cut.src.w = std::max(1, static_cast<int>(std::lround(width * amount)));
    if (origin == 0) {
      cut.local.max.x = r.min.x + w;
    } else {
      cut.local.min.x = r.max.x - w;
      cut.src.x = width - cut.src.w;
    }
  } else {
    const float h = r.size().y * amount;
    cut.src.h = std::max(1, static_cast<int>(std::lround(height * amount)));
    if (origin == 0) {  // the bottom of the picture is the end of its rows
      cut.local.max.y = r.min.y + h;
      // With a height of 100 and a quarter shown, this picks rows 75 to 99.
      cut.src.y = height - cut.src.h;
    } else {
      cut.local.min.y = r.max.y - h;
    }
  }
  return cut;
}

}  // namespace

void UiImage::set_native_size() {
  UiRect* r = rect();
  if (!r || !picture) return;
  r->set_size({static_cast<float>(picture->width), static_cast<float>(picture->height)});
}

void UiImage::draw(Renderer& renderer, float alpha) {
  const UiRect* r = rect();
  if (!r) return;
  const Color c = draw_color(alpha);
  if (c.a <= 0) return;
  if (!picture) {
    const ScreenBox box = r->screen_box(r->rect());
    renderer.fill(box.dst, c);
    return;
  }
  const auto cut = cut_picture(r->rect(), r->pivot(), picture->width, picture->height,
                               preserve_aspect, fill_method, fill_amount, fill_origin);
  if (!cut) return;
  const ScreenBox box = r->screen_box(cut->local);
  renderer.draw(*picture, box.dst, c, box.angle, box.flip_x, box.flip_y, &cut->src);
}

}  // namespace eng
