/*
 * Reads drawn pixels back into an Image, either directly in logical pixels or resampled to a
 * device's resolution, and saves a whole frame as PNG. The device path finds which logical pixels
 * its rectangle spans, captures them once, then picks one for each device pixel.
 */
#include "engine/render/capture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/letterbox.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace eng {

Image capture(Renderer& renderer, PixelRect asked) {
  const SDL_Rect rect{asked.x, asked.y, asked.w, asked.h};
  const SDL_Rect screen{0, 0, Renderer::kWidth, Renderer::kHeight};
  SDL_Rect inside;
  // SDL_IntersectRect is also false for a rectangle without width or height, so inside has pixels
  // from here on.
  if (!renderer.is_open() || !SDL_IntersectRect(&rect, &screen, &inside)) return {};
  renderer.draw_if_stale();
  Image image(inside.w, inside.h);
  if (!renderer.read_pixels(inside, image.pixels.data(), inside.w * 4)) return {};
  return image;
}

Image capture_device(Renderer& renderer, int device_w, int device_h, PixelRect rect) {
  if (device_w <= 0 || device_h <= 0 || rect.w <= 0 || rect.h <= 0) return {};
  const Letterbox box = Letterbox::fit(static_cast<float>(device_w), static_cast<float>(device_h),
                                       Renderer::kWidth, Renderer::kHeight);
  // The logical pixel under the centre of a device pixel.
  const auto logical = [&box](int dx, int dy) {
    const Vec2 at = box.to_inner({dx + 0.5f, dy + 0.5f});
    return std::pair{static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y))};
  };
  const auto [x0, y0] = logical(rect.x, rect.y);
  // The last pixel inside the rectangle is mapped, not the edge past it, hence the - 1 here and
  // the + 1 in the size below.
  const auto [x1, y1] = logical(rect.x + rect.w - 1, rect.y + rect.h - 1);
  const PixelRect source{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  const Image drawn = capture(renderer, source);
  // An empty capture does not end the work: a rectangle wholly on the bars covers no logical
  // pixels and must still come out black.
  if (!renderer.is_open()) return {};
  // capture() clamps to the screen; where it starts tells how much was cut.
  const int from_x = std::max(x0, 0), from_y = std::max(y0, 0);
  Image out(rect.w, rect.h);
  for (int y = 0; y < rect.h; ++y) {
    for (int x = 0; x < rect.w; ++x) {
      const auto [lx, ly] = logical(rect.x + x, rect.y + y);
      // If x0 is -20, the capture starts at logical 0 and from_x is 0, so logical pixel -5 gives
      // sx = -5 and is painted as bar.
      const int sx = lx - from_x, sy = ly - from_y;
      const bool on_screen = sx >= 0 && sy >= 0 && sx < drawn.width && sy < drawn.height;
      out.at(x, y) = on_screen ? drawn.at(sx, sy) : Rgba{0, 0, 0, 255};
    }
  }
  return out;
}

bool screenshot(World& world, const std::filesystem::path& path) {
  Renderer* renderer = world.service<Renderer>();
  if (!renderer || !renderer->is_open()) {
    log::error("no screen to take a screenshot of");
    return false;
  }
  renderer->render_frame(world);
  return save_png(capture(*renderer, {0, 0, Renderer::kWidth, Renderer::kHeight}), path);
}

}  // namespace eng
