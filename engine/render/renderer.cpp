#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/letterbox.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/blend_fill.h"
#include "engine/render/camera.h"
#include "engine/render/damage.h"
#include "engine/render/decode_ahead.h"
#include "engine/render/sprite_renderer.h"

namespace eng {
namespace {

Uint8 to_byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// The software renderer blits a picture drawn at its own size without
// scaling, which is several times cheaper than a stretched copy.
bool same_size(float drawn, int size) {
  return std::fabs(drawn - static_cast<float>(size)) < 0.01f;
}

constexpr SDL_Rect kScreen{0, 0, Renderer::kWidth, Renderer::kHeight};

// A decoded surface made ready to draw, on whichever thread decoded it: in
// the frame's pixel layout, and marked for the cheapest blit its pixels
// allow. Takes the surface.
SDL_Surface* ready_to_draw(SDL_Surface* decoded) {
  SDL_Surface* argb = decoded;
  if (decoded->format->format != SDL_PIXELFORMAT_ARGB8888) {
    argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!argb) return nullptr;
  }
  bool opaque = true;
  for (int y = 0; y < argb->h && opaque; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) opaque &= (row[x] >> 24) == 0xFF;
  }
  // Opaque pixels are copied as they are: blending them changes nothing.
  // Run-length coded, a picture with clear parts blits two to three times
  // quicker: the clear runs are skipped, the opaque ones copied. The coding
  // itself costs about ten blits, once, in the frame the picture is first
  // shown, which is a new screen's first frame and slow anyway.
  SDL_SetSurfaceBlendMode(argb, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (!opaque) SDL_SetSurfaceRLE(argb, 1);
  return argb;
}

// Pixels the frame's scaling can write into as they are.
bool same_layout(const SDL_Surface* a, const SDL_Surface* b) {
  return a->format->BytesPerPixel == 4 && a->format->Rmask == b->format->Rmask &&
         a->format->Gmask == b->format->Gmask && a->format->Bmask == b->format->Bmask;
}

}  // namespace

Renderer::Renderer() : alive_(std::make_shared<const int>(0)) {}

Renderer::~Renderer() {
  // Pictures still held elsewhere must not free their textures: the renderer
  // takes them all with it.
  alive_.reset();
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Renderer::open_window(const std::string& title, int window_w, int window_h, bool vsync,
                           Path path) {
  if (is_open()) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::error(std::string("no video: ") + SDL_GetError());
    return false;
  }
  video_ = true;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             window_w, window_h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    log::error(std::string("cannot open a window: ") + SDL_GetError());
    return false;
  }
  if (path == Path::accelerated) {
    const Uint32 wanted = SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_ACCELERATED |
                          (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, wanted);
    if (renderer_) {
      SDL_RenderSetLogicalSize(renderer_, kWidth, kHeight);
      // The frame is drawn at its logical size and scaled into the window
      // only when shown: a GPU's back buffer is gone after each present, and
      // a capture must read exactly the pixels the game drew.
      frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 kWidth, kHeight);
      if (!frame_) {
        log::error(std::string("cannot make the frame texture: ") + SDL_GetError());
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        return false;
      }
      SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
      return true;
    }
  }
  // On the CPU the frame is drawn as headless, on a surface of the logical
  // size: the window's own pixels when they are that size, else a frame of
  // ours scaled into them when shown. Without the hint SDL would show those
  // through an OpenGL texture, loading the whole GL stack to copy a picture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!open_surface(SDL_CreateRGBSurfaceWithFormatFrom(nullptr, kWidth, kHeight, 32, kWidth * 4,
                                                       SDL_PIXELFORMAT_ARGB8888)) ||
      !window_pixels()) {
    log::error(std::string("cannot draw in the window: ") + SDL_GetError());
    return false;
  }
  return true;
}

SDL_Surface* Renderer::window_pixels() {
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  if (!window) return nullptr;
  // A window of the logical size in the frame's layout is drawn into as it
  // is: no frame of our own, and nothing to copy when shown. Its pixels live
  // until the window surface is next asked for, which only happens here.
  const bool straight = window->w == kWidth && window->h == kHeight &&
                        window->pitch == surface_->pitch && same_layout(window, surface_);
  if (straight) {
    own_frame_.reset();
  } else if (!own_frame_) {
    own_frame_ = std::make_unique<Uint32[]>(static_cast<size_t>(kWidth) * kHeight);
  }
  void* target = straight ? window->pixels : own_frame_.get();
  if (target != surface_->pixels) {
    SDL_RenderFlush(renderer_);
    surface_->pixels = target;
    invalidate();
  }
  return window;
}

bool Renderer::open_surface(SDL_Surface* surface) {
  surface_ = surface;
  if (!surface_) return false;
  // Copied out whole, never blended onto what was there.
  SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  return renderer_ != nullptr;
}

bool Renderer::open_headless() {
  if (is_open()) return false;
  if (!open_surface(
          SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888))) {
    log::error(std::string("cannot draw off screen: ") + SDL_GetError());
    return false;
  }
  return true;
}

std::shared_ptr<Picture> Renderer::make_picture(SDL_Surface* surface, std::string name) {
  SDL_Texture* texture = nullptr;
  SDL_Surface* pixels = nullptr;
  SDL_Surface* ready =
      surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (!ready || !make_pixels(ready_to_draw(ready), name, texture, pixels)) return nullptr;
  return std::make_shared<Picture>(std::move(name), texture, surface->w, surface->h, alive_,
                                   pixels);
}

std::shared_ptr<Picture> Renderer::make_picture_later(std::string name, int width, int height,
                                                      std::function<SDL_Surface*()> decode) {
  auto ahead = std::make_shared<PendingDecode>([decode = std::move(decode)] {
    SDL_Surface* decoded = decode();
    return decoded ? ready_to_draw(decoded) : nullptr;
  });
  Picture::Maker make = [this, name, ahead](SDL_Texture*& texture, SDL_Surface*& pixels) {
    return make_pixels(ahead->take(), name, texture, pixels);
  };
  return std::make_shared<Picture>(std::move(name), width, height, alive_, std::move(make),
                                   std::move(ahead));
}

bool Renderer::make_pixels(SDL_Surface* ready, const std::string& name, SDL_Texture*& texture,
                           SDL_Surface*& pixels) {
  if (!ready) return false;
  if (!renderer_) {
    SDL_FreeSurface(ready);
    return false;
  }
  if (software()) {
    // The surface is blitted as it is, and its pixels are the picture's
    // only copy. A texture is made only for a picture that is ever tinted,
    // scaled or turned.
    pixels = ready;
    return true;
  }
  SDL_SetSurfaceBlendMode(ready, SDL_BLENDMODE_BLEND);
  texture = make_texture(ready, name);
  SDL_FreeSurface(ready);
  return texture != nullptr;
}

SDL_Texture* Renderer::make_texture(SDL_Surface* surface, const std::string& name) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!texture) {
    log::error("cannot make a texture for " + name + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

void Renderer::draw(const Picture& picture, const SDL_FRect& dst, const Color& tint,
                    float angle_deg, bool flip_x, bool flip_y, const SDL_Rect* src) {
  const int src_w = src ? src->w : picture.width, src_h = src ? src->h : picture.height;
  const bool upright = angle_deg == 0 && !flip_x && !flip_y;
  const bool own_size = upright && same_size(dst.w, src_w) && same_size(dst.h, src_h);
  if (listing_) {
    DrawCall call{DrawCall::Kind::picture,
                  picture.serial,
                  {dst.x, dst.y, dst.w, dst.h},
                  tint,
                  angle_deg,
                  flip_x,
                  flip_y};
    if (src) call.src = {src->x, src->y, src->w, src->h, 1};
    call.stretched = upright && !own_size;
    listed_.push_back(call);
    listed_pictures_.push_back(picture.shared_from_this());
    // Decoded ahead only if it shows: something far off screen is decoded
    // when it first comes into view.
    if (auto pending = picture.pending_decode()) {
      const SDL_Rect touched = touched_by(dst, angle_deg, flip_x || flip_y);
      if (SDL_HasIntersection(&touched, &kScreen)) to_decode_.push_back(std::move(pending));
    }
    return;
  }
  const Uint8 alpha = to_byte(tint.a);
  if (!renderer_ || alpha == 0 || clipped_out(touched_by(dst, angle_deg, flip_x || flip_y)) ||
      !picture.drawable())
    return;
  ++draw_calls_;
  const SDL_Rect at{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                    src_w, src_h};
  // Tinting would undo the run-length coding, so only plain copies blit.
  if (own_size && picture.pixels() && tint == Color{1, 1, 1, 1}) {
    SDL_RenderFlush(renderer_);
    SDL_SetClipRect(surface_, clip_ ? &*clip_ : nullptr);
    SDL_BlitSurface(picture.pixels(), src, surface_, const_cast<SDL_Rect*>(&at));
    return;
  }
  SDL_Texture* texture = picture.texture();
  if (!texture) {
    texture = make_texture(picture.pixels(), picture.name);
    if (!texture) return;
    picture.keep_texture(texture);
  }
  SDL_SetTextureColorMod(texture, to_byte(tint.r), to_byte(tint.g), to_byte(tint.b));
  SDL_SetTextureAlphaMod(texture, alpha);
  // Pixel for pixel needs no filtering; only a scaled or turned picture is
  // worth the cost of blending neighbours.
  set_scale_mode(texture, own_size ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  if (own_size) {
    SDL_RenderCopy(renderer_, texture, src, &at);
    return;
  }
  if (upright) {
    SDL_RenderCopyF(renderer_, texture, src, &dst);
    return;
  }
  const int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, texture, src, &dst, angle_deg, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

void Renderer::set_scale_mode(SDL_Texture* texture, SDL_ScaleMode mode) {
  SDL_ScaleMode now = SDL_ScaleModeLinear;
  if (SDL_GetTextureScaleMode(texture, &now) == 0 && now == mode) return;
  // Draws already queued read the texture's mode when they run: let them run
  // with the one they were queued with.
  SDL_RenderFlush(renderer_);
  SDL_SetTextureScaleMode(texture, mode);
}

void Renderer::fill(const SDL_FRect& rect, const Color& color) {
  if (listing_) {
    listed_.push_back({DrawCall::Kind::fill, 0, {rect.x, rect.y, rect.w, rect.h}, color});
    listed_pictures_.emplace_back();
    return;
  }
  const Uint8 alpha = to_byte(color.a);
  if (!renderer_ || alpha == 0 || clipped_out(touched_by(rect, 0))) return;
  ++draw_calls_;
  if (software() && alpha < 255) {
    // The pixels SDL would cover: its rectangle in whole pixels, cut by the clip.
    const SDL_Rect whole{static_cast<int>(rect.x), static_cast<int>(rect.y),
                         std::max(static_cast<int>(rect.w), 1),
                         std::max(static_cast<int>(rect.h), 1)};
    const SDL_Rect& within = clip_ ? *clip_ : kScreen;
    SDL_Rect covered;
    if (!SDL_IntersectRect(&whole, &within, &covered)) return;
    SDL_RenderFlush(renderer_);
    blend_fill(surface_, covered, to_byte(color.r), to_byte(color.g), to_byte(color.b), alpha);
    return;
  }
  // An opaque fill blended comes out the same, at several times the cost.
  SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, to_byte(color.r), to_byte(color.g), to_byte(color.b), alpha);
  SDL_RenderFillRectF(renderer_, &rect);
}

void Renderer::set_clip(const SDL_Rect* rect) {
  if (listing_) {
    DrawCall call{DrawCall::Kind::clip};
    if (rect) call.src = {rect->x, rect->y, rect->w, rect->h, 1};
    listed_.push_back(call);
    listed_pictures_.emplace_back();
    return;
  }
  if (!renderer_) return;
  game_clip_ = rect ? std::optional<SDL_Rect>(*rect) : std::nullopt;
  apply_clip();
}

void Renderer::apply_clip() {
  clip_ = game_clip_;
  if (area_) {
    SDL_Rect both{0, 0, 0, 0};
    if (!clip_ || SDL_IntersectRect(&*clip_, &*area_, &both))
      clip_ = clip_ ? both : *area_;
    else
      clip_ = SDL_Rect{0, 0, 0, 0};
  }
  // SDL takes a clip of no size for no clip at all; such a clip is kept
  // here only, and nothing is drawn under it.
  const bool nothing = clip_ && (clip_->w <= 0 || clip_->h <= 0);
  SDL_RenderSetClipRect(renderer_, clip_ && !nothing ? &*clip_ : nullptr);
}

bool Renderer::clipped_out(const SDL_Rect& touched) const {
  const SDL_Rect& within = clip_ ? *clip_ : kScreen;
  return !SDL_HasIntersection(&touched, &within);
}

int Renderer::add_layer(int order, std::function<void(Renderer&)> draw) {
  const int id = next_layer_++;
  auto at = std::upper_bound(layers_.begin(), layers_.end(), order,
                             [](int o, const Layer& l) { return o < l.order; });
  layers_.insert(at, Layer{id, order, std::move(draw)});
  return id;
}

void Renderer::remove_layer(int id) {
  std::erase_if(layers_, [id](const Layer& l) { return l.id == id; });
}

void Renderer::decode_first_frame(World& world) {
  listing_ = true;
  walk(world);
  listing_ = false;
  listed_.clear();
  listed_pictures_.clear();
  first_decodes_ = decode_in_background(std::exchange(to_decode_, {}));
}

bool Renderer::render_frame(World& world) {
  if (!renderer_) return false;
  if (window_ && surface_ && !window_pixels()) {
    log::error(std::string("cannot draw in the window: ") + SDL_GetError());
    return false;
  }
  stale_world_ = nullptr;
  listing_ = true;
  listed_.clear();
  listed_pictures_.clear();
  to_decode_.clear();
  walk(world);
  listing_ = false;
  draw_calls_ = 0;
  if (!invalid_ && listed_ == drawn_) {
    listed_pictures_.clear();
    return false;
  }
  std::optional<std::vector<SDL_Rect>> parts;
  if (!invalid_) parts = damage_between(drawn_, listed_, kScreen);
  std::swap(listed_, drawn_);
  std::swap(listed_pictures_, drawn_pictures_);
  listed_pictures_.clear();
  invalid_ = false;
  // Pictures shown for the first time (a new screen's) are decoded together.
  decode_all(to_decode_);
  to_decode_.clear();
  unshown_ = true;
  if (frame_) SDL_SetRenderTarget(renderer_, frame_);
  if (parts) {
    for (const SDL_Rect& part : *parts) replay(&part);
  } else {
    replay(nullptr);
  }
  // Only a frame drawn on the CPU is copied out to a window, part by part.
  if (window_ && surface_) {
    if (parts)
      unshown_parts_.insert(unshown_parts_.end(), parts->begin(), parts->end());
    else
      unshown_whole_ = true;
  }
  if (frame_) SDL_SetRenderTarget(renderer_, nullptr);
  // Drawn: the list keeps serials only, so a screen that has gone frees its
  // pictures with the screen.
  drawn_pictures_.clear();
  first_decodes_.clear();
  return true;
}

void Renderer::replay(const SDL_Rect* area) {
  area_ = area ? std::optional<SDL_Rect>(*area) : std::nullopt;
  game_clip_.reset();
  apply_clip();
  for (size_t i = 0; i < drawn_.size(); ++i) {
    const DrawCall& c = drawn_[i];
    const SDL_FRect rect{c.rect[0], c.rect[1], c.rect[2], c.rect[3]};
    const SDL_Rect src{c.src[0], c.src[1], c.src[2], c.src[3]};
    switch (c.kind) {
      case DrawCall::Kind::clear:
        clear(c.color);
        break;
      case DrawCall::Kind::clip:
        set_clip(c.src[4] ? &src : nullptr);
        break;
      case DrawCall::Kind::fill:
        fill(rect, c.color);
        break;
      case DrawCall::Kind::picture:
        draw(*drawn_pictures_[i], rect, c.color, c.angle, c.flip_x, c.flip_y,
             c.src[4] ? &src : nullptr);
        break;
    }
  }
  area_.reset();
  game_clip_.reset();
  apply_clip();
}

void Renderer::clear(const Color& color) {
  // The background's alpha is kept, so a capture of a frame cleared to
  // clear is transparent where nothing was drawn.
  SDL_SetRenderDrawColor(renderer_, to_byte(color.r), to_byte(color.g), to_byte(color.b),
                         to_byte(color.a));
  ++draw_calls_;
  if (!area_) {
    SDL_RenderClear(renderer_);
    return;
  }
  // SDL's clear ignores the clip; a part is cleared as a plain fill.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, &*area_);
}

void Renderer::walk(World& world) {
  Camera* camera = Camera::main(world);
  const Color bg = camera ? camera->background : Color{0, 0, 0, 1};
  listed_.push_back({DrawCall::Kind::clear, 0, {}, bg});
  listed_pictures_.emplace_back();
  if (camera) draw_sprites(world, *camera);
  // A layer may add or remove layers while it draws; walk a snapshot.
  const std::vector<Layer> layers = layers_;
  for (const Layer& l : layers) {
    l.draw(*this);
    set_clip(nullptr);
  }
}

void Renderer::draw_sprites(World& world, const Camera& camera) {
  std::vector<SpriteRenderer*> sprites = world.find_all_of_type<SpriteRenderer>();
  std::erase_if(sprites, [](const SpriteRenderer* s) { return !s->visible(); });
  std::stable_sort(sprites.begin(), sprites.end(), [](const auto* a, const auto* b) {
    return a->sorting_order < b->sorting_order;
  });
  const float ppu = camera.pixels_per_unit();
  for (const SpriteRenderer* s : sprites) {
    const Object& o = s->object();
    const Vec2 centre = camera.world_to_screen(o.position());
    const Vec2 size = s->world_size() * ppu;
    const Vec2 scale = o.lossy_scale();
    const SDL_FRect dst{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    // The world turns counter-clockwise with y up; the screen's y runs down.
    draw(*s->picture, dst, s->color, -o.rotation(), scale.x < 0, scale.y < 0);
  }
}

void Renderer::present() {
  if (!renderer_ || headless()) return;
  unshown_ = false;
  if (frame_) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    return;
  }
  SDL_Surface* window = window_pixels();
  if (!window) {
    log::error(std::string("cannot show the frame: ") + SDL_GetError());
    return;
  }
  // What was drawn is no longer what the window holds (its pixels went with
  // its size, or were lost): the next frame is drawn whole into them.
  if (invalid_) return;
  if (surface_->pixels == window->pixels) {
    if (unshown_whole_)
      SDL_UpdateWindowSurface(window_);
    else if (!unshown_parts_.empty())
      SDL_UpdateWindowSurfaceRects(window_, unshown_parts_.data(),
                                   static_cast<int>(unshown_parts_.size()));
  } else if (unshown_whole_ || window != shown_into_ || window->w != shown_size_.x ||
             window->h != shown_size_.y) {
    show_whole(window);
  } else {
    // Only the parts drawn since the last frame shown are copied out and
    // handed to the window.
    std::vector<SDL_Rect> shown;
    for (const SDL_Rect& part : unshown_parts_) {
      SDL_Rect to = scale_.reading(part);
      if (to.w <= 0 || to.h <= 0) continue;
      if (shown_at_.w == kWidth && shown_at_.h == kHeight) {
        SDL_Rect from = part, onto{shown_at_.x + part.x, shown_at_.y + part.y, 0, 0};
        SDL_BlitSurface(surface_, &from, window, &onto);
        to = part;
      } else {
        scale_.copy(surface_, window, {shown_at_.x, shown_at_.y}, to);
      }
      shown.push_back({shown_at_.x + to.x, shown_at_.y + to.y, to.w, to.h});
    }
    if (!shown.empty())
      SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size()));
  }
  unshown_parts_.clear();
  unshown_whole_ = false;
}

void Renderer::show_whole(SDL_Surface* window) {
  const Letterbox box =
      Letterbox::fit(static_cast<float>(window->w), static_cast<float>(window->h), kWidth, kHeight);
  SDL_Rect at{static_cast<int>(std::lround(box.bars.x)), static_cast<int>(std::lround(box.bars.y)),
              static_cast<int>(std::lround(kWidth * box.scale)),
              static_cast<int>(std::lround(kHeight * box.scale))};
  if (at.w != window->w || at.h != window->h) SDL_FillRect(window, nullptr, 0);
  if (at.w != scale_.to_w() || at.h != scale_.to_h())
    scale_ = LinearScale(kWidth, kHeight, at.w, at.h);
  shown_into_ = window;
  shown_size_ = {window->w, window->h};
  shown_at_ = at;
  // A window of the logical size takes the frame as it is; any other gets
  // one filtered copy at its scale, made so that a part copied later matches it.
  if (at.w == kWidth && at.h == kHeight) {
    SDL_BlitSurface(surface_, nullptr, window, &at);
  } else if (same_layout(window, surface_)) {
    scale_.copy(surface_, window, {at.x, at.y}, {0, 0, at.w, at.h});
  } else {
    SDL_BlitScaled(surface_, nullptr, window, &at);
    shown_into_ = nullptr;  // parts could not be made to match: show whole frames
  }
  SDL_UpdateWindowSurface(window_);
}

void Renderer::handle_window_event(const SDL_Event& e) {
  if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) invalidate();
  if (e.type != SDL_WINDOWEVENT) return;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      invalidate();
      return;
    default:
      return;
  }
}

void Renderer::mark_stale(World& world) {
  stale_world_ = &world;
}

void Renderer::draw_if_stale() {
  if (stale_world_) render_frame(*stale_world_);
}

bool Renderer::read_pixels(const SDL_Rect& rect, void* rgba, int pitch) {
  if (!renderer_) return false;
  if (frame_) SDL_SetRenderTarget(renderer_, frame_);
  const bool ok = SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, rgba, pitch) == 0;
  if (frame_) SDL_SetRenderTarget(renderer_, nullptr);
  if (!ok) log::error(std::string("cannot read the screen: ") + SDL_GetError());
  return ok;
}

}  // namespace eng
