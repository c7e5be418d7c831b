/*
 * Draws a job onto a canvas, one layer after another. For each layer draw_layer turns the box into
 * pixels and picks the routine for its kind, and composite blends the resulting image onto the
 * canvas with its shadow and outline. A layer that shows another picture leads back into
 * render_picture with a scale of its own. What goes wrong inside a layer leaves as a DrawError.
 */
#include "render.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "effects.h"
#include "text.h"

namespace bake {
namespace {

// Rounds the edges, not the width, so boxes that touch still touch after scaling. At scale 0.5,
// boxes 0..3 and 3..6 become 0..2 and 2..3; rounding each width would give 2 and 2, one pixel too
// many.
PixelBox pixel_box(const Box& box, double scale) {
  auto at = [&](double v) { return static_cast<int>(std::lround(v * scale)); };
  int x0 = at(box.x), y0 = at(box.y);
  return {x0, y0, at(box.x + box.w) - x0, at(box.y + box.h) - y0};
}

// Centres `image` in `box`.
Placed centered(Image image, const PixelBox& box) {
  int x = box.x + (box.w - image.width) / 2;
  int y = box.y + (box.h - image.height) / 2;
  return {std::move(image), x, y};
}

Image fitted(const Image& image, const PixelBox& box) {
  // The smaller ratio keeps the proportions and fits both sides: 200x100 in a 50x50 box gives 0.25
  // and so 50x25. The lower limit of 1 keeps a very thin image from vanishing.
  double s = std::min(double(box.w) / image.width, double(box.h) / image.height);
  int w = std::max(1, static_cast<int>(std::lround(image.width * s)));
  int h = std::max(1, static_cast<int>(std::lround(image.height * s)));
  return resized(image, w, h);
}

Placed draw_svg(const SvgDraw& svg, const PixelBox& box) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.source.data(), static_cast<int>(svg.source.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, box.w, box.h);
  // The loader does not close the stream it is given, so it is closed here whether or not loading
  // worked.
  SDL_RWclose(rw);
  if (!surface) throw std::runtime_error(std::string("cannot draw the SVG: ") + IMG_GetError());
  Image image = from_surface(surface);
  SDL_FreeSurface(surface);
  if (image.width == 0 || image.height == 0) throw std::runtime_error("the SVG draws nothing");
  return centered(std::move(image), box);
}

Placed draw_emoji(const EmojiDraw& emoji, const PixelBox& box, Fonts& fonts) {
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended(fonts.emoji(), emoji.glyph.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) throw std::runtime_error(std::string("cannot draw the emoji: ") + TTF_GetError());
  Image image = from_surface(surface);
  SDL_FreeSurface(surface);
  // The font's bitmaps come at one size; shrink or grow to the box here.
  return centered(fitted(image, box), box);
}

Placed draw_rect(const RectDraw& rect, const PixelBox& box, double scale) {
  Image image(box.w, box.h);
  // Limiting the radius to half the shorter side keeps hx and hy from going negative; a larger
  // radius just gives fully round ends.
  double r = std::min({rect.radius * scale, box.w / 2.0, box.h / 2.0});
  double hx = box.w / 2.0 - r, hy = box.h / 2.0 - r;
  for (int y = 0; y < box.h; ++y) {
    for (int x = 0; x < box.w; ++x) {
      // Signed distance to the rounded rectangle; a pixel is covered by how
      // far inside it its centre lies, which smooths the corners.
      double qx = std::abs(x + 0.5 - box.w / 2.0) - hx;
      double qy = std::abs(y + 0.5 - box.h / 2.0) - hy;
      double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
      double d = outside + std::min(std::max(qx, qy), 0.0) - r;
      // A pixel centre right on the edge has d = 0 and is half covered. Along a straight side the
      // outermost centres lie half a pixel inside, so d = -0.5 and they are fully covered.
      image.at(x, y)[3] = static_cast<float>(std::clamp(0.5 - d, 0.0, 1.0));
    }
  }
  apply_paint(image, rect.paint);
  return {std::move(image), box.x, box.y};
}

Placed draw_layer(const std::vector<Job>& jobs, const Layer& layer, double scale, Fonts& fonts) {
  PixelBox box = pixel_box(layer.box, scale);
  // A box can round down to nothing at a small scale; the drawing routines below count on both
  // sides being positive.
  if (box.w <= 0 || box.h <= 0) return {Image(0, 0), box.x, box.y};
  if (auto* svg = std::get_if<SvgDraw>(&layer.draw)) return draw_svg(*svg, box);
  if (auto* emoji = std::get_if<EmojiDraw>(&layer.draw)) return draw_emoji(*emoji, box, fonts);
  if (auto* text = std::get_if<TextDraw>(&layer.draw)) return render_text(*text, box, scale, fonts);
  if (auto* rect = std::get_if<RectDraw>(&layer.draw)) return draw_rect(*rect, box, scale);
  const Job& shown = jobs[std::get<PicDraw>(layer.draw).job];
  // The shown picture is drawn anew at the scale that fits, not shrunk from finished pixels:
  // 640x200 in a 320x320 box gets 0.5. A picture must not show itself, even through others, or
  // this would never end.
  double fit = std::min(double(box.w) / shown.width, double(box.h) / shown.height);
  return centered(render_picture(jobs, shown, fit, fonts), box);
}

// Shadow first, then outline, then the layer itself.
void composite(Image& canvas, Placed placed, const Layer& layer, double scale) {
  const Outline& outline = layer.outline;
  const Shadow& shadow = layer.shadow;
  // The two margins add up because the shadow is cast by the outlined shape. At scale 1, an
  // outline of 4 needs 6, and a shadow with offsets 3 and 5 and blur 2 needs 5 + 4 + 2 = 11, so 17
  // in all.
  int pad = 0;
  if (outline.width > 0) pad += static_cast<int>(std::ceil(outline.width * scale)) + 2;
  if (shadow.on) {
    pad += static_cast<int>(std::ceil(
               (std::max(std::abs(shadow.dx), std::abs(shadow.dy)) + 2 * shadow.blur) * scale)) +
           2;
  }
  if (pad > 0) {
    placed.image = padded(placed.image, pad);
    // Moving the corner back by the margin leaves the drawing itself where it was.
    placed.x -= pad;
    placed.y -= pad;
  }
  Image edge;
  if (outline.width > 0) edge = outline_of(placed.image, outline.width * scale, outline.color);
  if (shadow.on) {
    Image dark =
        shadow_of(outline.width > 0 ? edge : placed.image, shadow.blur * scale, shadow.color);
    draw_over(canvas, dark, placed.x + static_cast<int>(std::lround(shadow.dx * scale)),
              placed.y + static_cast<int>(std::lround(shadow.dy * scale)));
  }
  if (outline.width > 0) draw_over(canvas, edge, placed.x, placed.y);
  draw_over(canvas, placed.image, placed.x, placed.y);
}

}  // namespace

Image render_picture(const std::vector<Job>& jobs, const Job& job, double scale, Fonts& fonts) {
  Image canvas(std::max(1, static_cast<int>(std::lround(job.width * scale))),
               std::max(1, static_cast<int>(std::lround(job.height * scale))));
  for (const Layer& layer : job.layers) {
    try {
      composite(canvas, draw_layer(jobs, layer, scale, fonts), layer, scale);
    } catch (const DrawError&) {
      // Passed on unchanged, since it already names the line inside the shown picture. This
      // handler must stay first, because DrawError is also a std::exception.
      throw;
    } catch (const std::exception& e) {
      throw DrawError(located(layer.where, e.what()));
    }
  }
  return canvas;
}

}  // namespace bake
