#pragma once
// Pictures in the making: premultiplied RGBA floats, so layers blend and
// resample without dark fringes at their soft edges.
#include <string>
#include <vector>

#include "job.h"

struct SDL_Surface;

namespace bake {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<float> px;  // premultiplied RGBA, row by row

  Image() = default;
  Image(int w, int h) : width(w), height(h), px(static_cast<size_t>(w) * h * 4, 0.0f) {}
  float* at(int x, int y) { return &px[(static_cast<size_t>(y) * width + x) * 4]; }
  const float* at(int x, int y) const { return &px[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Any SDL surface (straight alpha, any format); throws std::runtime_error.
Image from_surface(SDL_Surface* surface);

// `src` over `dst` with its top-left corner at (x, y); clipped to `dst`.
void draw_over(Image& dst, const Image& src, int x, int y);

// Tent-filtered resampling: smooth when enlarging, averaging when shrinking.
Image resized(const Image& src, int width, int height);

// Keeps the image's alpha as coverage and colours it with the paint; a
// gradient spans the whole image.
void apply_paint(Image& image, const Paint& paint);

// Smallest rectangle holding every visible pixel; empty image if none.
struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};
Rect ink_bounds(const Image& image);
Image cropped(const Image& image, const Rect& rect);

// Writes a PNG through a temporary name, so a reader never sees half a file.
void save_png(const Image& image, const std::string& path);

}  // namespace bake
