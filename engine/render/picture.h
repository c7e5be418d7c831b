#pragma once
// A picture the renderer can draw: one texture and the size it was made at.
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class Picture {
 public:
  // The texture belongs to the picture from now on. `renderer_alive` expires
  // when its renderer is destroyed (which frees every texture with it), so a
  // picture that outlives the renderer does not free its texture twice.
  // `pixels`, also owned, is a copy the software renderer may blit directly.
  Picture(std::string name, SDL_Texture* texture, int width, int height,
          std::weak_ptr<const void> renderer_alive, SDL_Surface* pixels = nullptr);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  SDL_Texture* texture() const { return texture_; }
  SDL_Surface* pixels() const { return pixels_; }

  std::string name;
  int width = 0, height = 0;

 private:
  SDL_Texture* texture_;
  SDL_Surface* pixels_;
  std::weak_ptr<const void> renderer_alive_;
};

}  // namespace eng
