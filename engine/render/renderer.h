#pragma once
// The one SDL renderer of the game. Everything is drawn on a logical portrait
// screen of 1080x1920 pixels (y down), letterboxed into whatever window there
// is; headless, it draws on a surface of that size, and only when a frame is
// actually needed (a screenshot or a capture).
//
// A frame that would look like the one already drawn is not drawn again: each
// frame is first walked without drawing, as a list of what it would draw, and
// only a list that differs from the last one drawn reaches SDL. An idle menu
// then costs a walk of its objects, not a screen of pixels; a frame where a
// small thing moved draws, and shows, only the rectangles around it.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_call.h"
#include "engine/render/linear_scale.h"
#include "engine/render/picture.h"

namespace eng {

class Camera;
class PendingDecode;
class World;

class Renderer {
 public:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;

  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // How a window's frames are made: on the CPU into the window's own pixels,
  // or by the GPU (falling back to the CPU when there is no GPU renderer).
  enum class Path { software, accelerated };
  // A resizable window.
  bool open_window(const std::string& title, int window_w, int window_h, bool vsync,
                   Path path = Path::accelerated);
  // A software renderer on a 1080x1920 surface, no window and no video device.
  bool open_headless();
  bool is_open() const { return renderer_ != nullptr; }
  bool headless() const { return renderer_ && !window_; }
  // Drawn on the CPU into a surface of the logical size (headless, or a
  // window without a GPU renderer); a window's events are then in window
  // pixels, not logical ones.
  bool software() const { return surface_ != nullptr; }
  SDL_Renderer* sdl() const { return renderer_; }
  SDL_Window* window() const { return window_; }

  // Pictures made here are freed with their last holder (or with the renderer).
  std::shared_ptr<Picture> make_picture(SDL_Surface* surface, std::string name);
  // A picture of a known size made from `decode`'s surface only when it is
  // first drawn: headless runs draw only for a capture, and most of their
  // pictures are never drawn at all. It can be made before the screen opens.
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

  // Before a window opens: the pictures the first frame will show start
  // decoding on other threads, so they decode while the video starts.
  void decode_first_frame(World& world);

  // Draws one whole frame: the main camera's background, the sprites by
  // sorting order, then the layers; nothing when it would look like the last
  // frame drawn. False when nothing was drawn.
  bool render_frame(World& world);
  // The next frame is drawn whatever it looks like: the window's pixels were
  // lost or resized, or something drew over them.
  void invalidate() { invalid_ = true; }
  // Window events that lose or resize the window's pixels.
  void handle_window_event(const SDL_Event& e);
  // Whether a drawn frame waits to be shown.
  bool needs_present() const { return unshown_; }
  // Shows the drawn frame in the window (nothing headless).
  void present();
  // SDL draw calls of the last frame drawn (0 when it drew nothing).
  int draw_calls() const { return draw_calls_; }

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
  void walk(World& world);
  // Draws the listed frame again, all of it or only inside `area`.
  void replay(const SDL_Rect* area);
  void clear(const Color& color);
  // SDL's clip: the game's own, cut to the area being drawn.
  void apply_clip();
  // Whether anything drawn over `touched` can show through the clip.
  bool clipped_out(const SDL_Rect& touched) const;
  void show_whole(SDL_Surface* window);
  void set_scale_mode(SDL_Texture* texture, SDL_ScaleMode mode);
  SDL_Texture* make_texture(SDL_Surface* surface, const std::string& name);
  void draw_sprites(World& world, const Camera& camera);
  // A software renderer on the logical screen's surface (taken).
  bool open_surface(SDL_Surface* surface);
  // The window's surface, with the frame aimed at the pixels it is drawn
  // into: the window's own or a frame of ours. A change of them draws the
  // next frame whole.
  SDL_Surface* window_pixels();
  // A surface made ready to draw (taken) as the renderer draws it: on the
  // CPU the surface itself, on a GPU a texture.
  bool make_pixels(SDL_Surface* ready, const std::string& name, SDL_Texture*& texture,
                   SDL_Surface*& pixels);

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  std::unique_ptr<Uint32[]> own_frame_;  // a window's frame when it cannot be drawn in place
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;  // a GPU window's frame is drawn here, then scaled out
  bool video_ = false;
  // The frame being listed, and the one drawn last; while a frame is drawn,
  // its pictures (null for calls of no picture) to draw it from.
  bool listing_ = false;
  std::vector<DrawCall> listed_, drawn_;
  std::vector<std::shared_ptr<const Picture>> listed_pictures_, drawn_pictures_;
  // While a part is drawn: the part and the game's own clip.
  std::optional<SDL_Rect> area_, game_clip_;
  // What was drawn since the window was last shown: nothing, parts, or all.
  std::vector<SDL_Rect> unshown_parts_;
  bool unshown_whole_ = true;
  // The window's surface last shown into, and the scale onto it.
  SDL_Surface* shown_into_ = nullptr;
  SDL_Point shown_size_{};
  SDL_Rect shown_at_{};
  LinearScale scale_;
  std::vector<std::shared_ptr<PendingDecode>> to_decode_;  // met while listing
  std::vector<std::jthread> first_decodes_;                // joined once a frame is drawn
  bool invalid_ = true;
  bool unshown_ = false;
  int draw_calls_ = 0;
  std::shared_ptr<const int> alive_;
  std::vector<Layer> layers_;
  int next_layer_ = 1;
  World* stale_world_ = nullptr;
  std::optional<SDL_Rect> clip_;
};

}  // namespace eng
