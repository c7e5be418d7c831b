/*
 * Draws a label from a cached picture of its text. Each draw works out the current style, sets the
 * text again only if the text or style differs from the cached one, then aligns the picture within
 * the rectangle.
 */
#include "engine/ui/ui_text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace eng {

TextStyle UiText::style() const {
  TextStyle s;
  s.font = font;
  s.size = font_size;
  s.bold = bold;
  s.italic = italic;
  s.align = align;
  s.line_spacing = line_spacing;
  const UiSystem* ui = world().service<UiSystem>();
  s.language = language.value_or(ui ? ui->text_language() : kTextJapanese);
  const UiRect* r = rect();
  // A width that rounds to 0 or below becomes 1. As the width is part of the style, resizing a
  // wrapped label sets its text again.
  if (wrap && r) s.wrap_width = std::max(1, static_cast<int>(std::lround(r->size().x)));
  return s;
}

void UiText::draw(Renderer& renderer, float alpha) {
  const UiRect* r = rect();
  TextRaster* raster = world().service<TextRaster>();
  if (!r || !raster) return;
  const TextStyle s = style();
  // The flag is set even when no picture comes back, so a failed text is not retried on every
  // draw.
  if (!raster_valid_ || text != raster_text_ || !(s == raster_style_)) {
    raster_ = raster->render(text, s);
    raster_text_ = text;
    raster_style_ = s;
    raster_valid_ = true;
  }
  const Color c = draw_color(alpha);
  if (!raster_ || c.a <= 0) return;

  const Rect area = r->rect();
  const Vec2 size{static_cast<float>(raster_->width), static_cast<float>(raster_->height)};
  Vec2 at;
  switch (align) {
    case TextAlign::left:
      // For an area from -100 to 100 and a picture 80 wide, left gives -100, center -40 and right
      // 20.
      at.x = area.min.x;
      break;
    case TextAlign::center:
      at.x = area.center().x - size.x / 2;
      break;
    case TextAlign::right:
      at.x = area.max.x - size.x;
      break;
  }
  switch (vertical_align) {
    case VerticalAlign::top:
      at.y = area.max.y - size.y;
      break;
    case VerticalAlign::middle:
      at.y = area.center().y - size.y / 2;
      break;
    case VerticalAlign::bottom:
      at.y = area.min.y;
      break;
  }
  const ScreenBox box = r->screen_box({at, at + size});
  renderer.draw(*raster_, box.dst, c, box.angle, box.flip_x, box.flip_y);
}

}  // namespace eng
