#pragma once
// A picture the renderer can draw: one texture and the size it was made at.
// Always held by shared pointers: a frame's list of draw calls keeps the
// pictures it draws until it has drawn them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class PendingDecode;

class Picture : public std::enable_shared_from_this<Picture> {
 public:
  // The texture belongs to the picture from now on. `renderer_alive` expires
  // when its renderer is destroyed (which frees every texture with it), so a
  // picture that outlives the renderer does not free its texture twice.
  // `pixels`, also owned, are what the software renderer blits directly; it
  // makes the texture from them only when one is needed.
  Picture(std::string name, SDL_Texture* texture, int width, int height,
          std::weak_ptr<const void> renderer_alive, SDL_Surface* pixels = nullptr);

  // A picture whose size is known and whose pixels are made the first time
  // they are needed: `make` fills in the texture and the copy (false, and
  // the picture draws as nothing, when it cannot).
  using Maker = std::function<bool(SDL_Texture*& texture, SDL_Surface*& pixels)>;
  // `ahead`, when given, is the decode `make` takes its pixels from, which
  // the renderer may run earlier on another thread.
  Picture(std::string name, int width, int height, std::weak_ptr<const void> renderer_alive,
          Maker make, std::shared_ptr<PendingDecode> ahead = nullptr);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  SDL_Texture* texture() const {
    make_now();
    return texture_;
  }
  SDL_Surface* pixels() const {
    make_now();
    return pixels_;
  }
  // Whether there is anything to draw (made now, if it was still to make).
  bool drawable() const {
    make_now();
    return texture_ || pixels_;
  }
  // The decode still to run before this picture can be made, if any.
  std::shared_ptr<PendingDecode> pending_decode() const { return make_ ? ahead_ : nullptr; }
  // A texture the renderer made later from the pixels; the picture owns it.
  void keep_texture(SDL_Texture* texture) const { texture_ = texture; }

  std::string name;
  int width = 0, height = 0;
  // Unique over the run: what a frame's list of draw calls knows a picture by.
  const uint64_t serial;

 private:
  void make_now() const;

  mutable SDL_Texture* texture_ = nullptr;
  mutable SDL_Surface* pixels_ = nullptr;
  mutable Maker make_;
  std::shared_ptr<PendingDecode> ahead_;
  std::weak_ptr<const void> renderer_alive_;
};

}  // namespace eng
