/*
 * Holds the ownership side of a picture: its texture and surface come ready-made or from a
 * callback run at first use. The header's accessors call make_now first, so a draw finds the
 * pixels made or the attempt spent.
 */
#include "engine/render/picture.h"

#include <SDL.h>

#include <atomic>

namespace eng {
namespace {

// Counts from 1, so no picture shares the 0 that draw calls without a picture carry.
uint64_t next_serial() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

}  // namespace

Picture::Picture(std::string name_, SDL_Texture* texture, int width_, int height_,
                 std::weak_ptr<const void> renderer_alive, SDL_Surface* pixels)
    : name(std::move(name_)),
      width(width_),
      height(height_),
      serial(next_serial()),
      texture_(texture),
      pixels_(pixels),
      renderer_alive_(std::move(renderer_alive)) {}

Picture::Picture(std::string name_, int width_, int height_,
                 std::weak_ptr<const void> renderer_alive, Maker make,
                 std::shared_ptr<PendingDecode> ahead)
    : name(std::move(name_)),
      width(width_),
      height(height_),
      serial(next_serial()),
      make_(std::move(make)),
      ahead_(std::move(ahead)),
      renderer_alive_(std::move(renderer_alive)) {}

Picture::~Picture() {
  // Destroying a texture needs its renderer alive; the surface is plain memory, freed either way.
  if (texture_ && !renderer_alive_.expired()) SDL_DestroyTexture(texture_);
  if (pixels_) SDL_FreeSurface(pixels_);
}

void Picture::make_now() const {
  if (!make_) return;
  // Once, whatever comes of it; a renderer gone since cannot make textures.
  const Maker make = std::move(make_);
  // A moved-from function may still test as set, so it is emptied explicitly.
  make_ = nullptr;
  if (!renderer_alive_.expired()) make(texture_, pixels_);
}

}  // namespace eng
