#pragma once
// The one SDL renderer of the game. Everything is drawn on a logical portrait
// screen of 1080x1920 pixels (y down), letterboxed into whatever window there
// is; headless, it draws on a surface of that size, and only when a frame is
// actually needed (a screenshot or a capture).
#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace eng {

class Camera;
class World;

class Renderer {
 public:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;

  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // A resizable window; a hardware renderer when there is one, else software.
  bool open_window(const std::string& title, int window_w, int window_h, bool vsync);
  // A software renderer on a 1080x1920 surface, no window and no video device.
  bool open_headless();
  bool is_open() const { return renderer_ != nullptr; }
  bool headless() const { return surface_ != nullptr; }
  SDL_Renderer* sdl() const { return renderer_; }
  SDL_Window* window() const { return window_; }

  // Pictures made here are freed with their last holder (or with the renderer).
  std::shared_ptr<Picture> make_picture(SDL_Surface* surface, std::string name);
  // A picture of a known size made from `decode`'s surface only when it is
  // first drawn: headless runs draw only for a capture, and most of their
  // pictures are never drawn at all.
  std::shared_ptr<Picture> make_picture_later(std::string name, int width, int height,
                                              std::function<SDL_Surface*()> decode);

  // Drawing, in logical pixels, while a frame is being drawn (inside a layer).
  void draw(const Picture& picture, const SDL_FRect& dst, const Color& tint, float angle_deg = 0,
            bool flip_x = false, bool flip_y = false, const SDL_Rect* src = nullptr);
  void fill(const SDL_FRect& rect, const Color& color);
  // Limits drawing to a rectangle of the screen; nullptr lifts the limit.
  void set_clip(const SDL_Rect* rect);

  // Overlays drawn after the world's sprites, lowest order first (ties: the
  // one added first). The id removes it again.
  int add_layer(int order, std::function<void(Renderer&)> draw);
  void remove_layer(int id);

  // Draws one whole frame: the main camera's background, the sprites by
  // sorting order, then the layers.
  void render_frame(World& world);
  // Shows the drawn frame in the window (nothing headless).
  void present();

  // Headless frames are drawn lazily: the frame hook only notes that the
  // screen is out of date, and a capture draws it first.
  void mark_stale(World& world);
  void draw_if_stale();

  // Reads pixels of the drawn frame as RGBA bytes, rows top to bottom; the
  // rectangle must lie inside the screen.
  bool read_pixels(const SDL_Rect& rect, void* rgba, int pitch);

 private:
  struct Layer {
    int id, order;
    std::function<void(Renderer&)> draw;
  };
  void draw_sprites(World& world, const Camera& camera);
  // The texture and, headless, the copy to blit of a surface (kept by the caller).
  bool make_pixels(SDL_Surface* surface, const std::string& name, SDL_Texture*& texture,
                   SDL_Surface*& pixels);

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;  // a window's frame is drawn here, then scaled out
  bool video_ = false;
  std::shared_ptr<const int> alive_;
  std::vector<Layer> layers_;
  int next_layer_ = 1;
  World* stale_world_ = nullptr;
  std::optional<SDL_Rect> clip_;
};

}  // namespace eng
