#include "engine/render/capture.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace eng {

Image capture(Renderer& renderer, PixelRect asked) {
  const SDL_Rect rect{asked.x, asked.y, asked.w, asked.h};
  const SDL_Rect screen{0, 0, Renderer::kWidth, Renderer::kHeight};
  SDL_Rect inside;
  if (!renderer.is_open() || !SDL_IntersectRect(&rect, &screen, &inside)) return {};
  renderer.draw_if_stale();
  Image image(inside.w, inside.h);
  if (!renderer.read_pixels(inside, image.pixels.data(), inside.w * 4)) return {};
  return image;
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
