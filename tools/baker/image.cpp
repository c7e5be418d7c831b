/*
 * Moves pictures between SDL surfaces, premultiplied float images and PNG files, with the pixel
 * operations in between. Colours are multiplied by alpha on the way in and divided by it again
 * only when saving, so blending and resampling can treat all four channels alike. Resizing runs
 * one axis at a time from precomputed weights.
 */
#include "image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <stdexcept>

namespace bake {
namespace {

// Each output pixel's source pixels and weights along one axis.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

std::vector<Taps> tent_taps(int src, int dst) {
  std::vector<Taps> taps(dst);
  double step = static_cast<double>(src) / dst;
  // When shrinking, the tent widens with the step so that every source pixel contributes; when
  // enlarging it stays at 1, which is linear interpolation.
  double radius = std::max(1.0, step);
  for (int i = 0; i < dst; ++i) {
    // Pixel centres sit at half positions. Going from 4 pixels to 2, output 0 has centre 1 and
    // radius 2, and weighs sources 0 to 3 by 0.75, 0.75, 0.25 and 0 before scaling.
    double center = (i + 0.5) * step;
    int lo = std::max(0, static_cast<int>(std::floor(center - radius)));
    int hi = std::min(src - 1, static_cast<int>(std::ceil(center + radius)));
    taps[i].first = lo;
    double sum = 0;
    for (int j = lo; j <= hi; ++j) {
      double w = std::max(0.0, 1.0 - std::abs(j + 0.5 - center) / radius);
      taps[i].weights.push_back(static_cast<float>(w));
      sum += w;
    }
    // Dividing by the sum makes the weights total 1, also at the borders where part of the tent is
    // cut off; otherwise edges would darken.
    for (float& w : taps[i].weights) w = static_cast<float>(w / sum);
  }
  return taps;
}

}  // namespace

Image from_surface(SDL_Surface* surface) {
  // RGBA32 fixes the byte order as R, G, B, A on any machine. The converted copy is freed here;
  // the caller keeps its own surface.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) throw std::runtime_error(std::string("cannot read surface: ") + SDL_GetError());
  Image image(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row =
        static_cast<const Uint8*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      float a = row[x * 4 + 3] / 255.0f;
      float* p = image.at(x, y);
      p[0] = row[x * 4] / 255.0f * a;
      p[1] = row[x * 4 + 1] / 255.0f * a;
      p[2] = row[x * 4 + 2] / 255.0f * a;
      p[3] = a;
    }
  }
  SDL_FreeSurface(rgba);
  return image;
}

void draw_over(Image& dst, const Image& src, int x, int y) {
  // The target range is clipped up front. With x = -3, drawing starts at target column 0 and reads
  // from source column 3.
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(dst.width, x + src.width), y1 = std::min(dst.height, y + src.height);
  for (int ty = y0; ty < y1; ++ty) {
    const float* s = src.at(x0 - x, ty - y);
    float* d = dst.at(x0, ty);
    for (int tx = x0; tx < x1; ++tx, s += 4, d += 4) {
      // Source colours already carry their alpha, so only the target is scaled, by the same factor
      // in all channels.
      float keep = 1.0f - s[3];
      d[0] = s[0] + d[0] * keep;
      d[1] = s[1] + d[1] * keep;
      d[2] = s[2] + d[2] * keep;
      d[3] = s[3] + d[3] * keep;
    }
  }
}

Image resized(const Image& src, int width, int height) {
  if (width == src.width && height == src.height) return src;
  // Width first, then height. The tent is applied per axis, so each pixel costs the sum of the two
  // tap counts, not their product. Both passes add into images that start at zero.
  auto across = tent_taps(src.width, width);
  Image wide(width, src.height);
  for (int y = 0; y < src.height; ++y) {
    for (int x = 0; x < width; ++x) {
      float* d = wide.at(x, y);
      const float* s = src.at(across[x].first, y);
      for (float w : across[x].weights) {
        for (int c = 0; c < 4; ++c) d[c] += s[c] * w;
        s += 4;
      }
    }
  }
  auto down = tent_taps(src.height, height);
  Image out(width, height);
  for (int y = 0; y < height; ++y) {
    for (size_t k = 0; k < down[y].weights.size(); ++k) {
      float w = down[y].weights[k];
      const float* s = wide.at(0, down[y].first + static_cast<int>(k));
      float* d = out.at(0, y);
      for (int i = 0; i < width * 4; ++i) d[i] += s[i] * w;
    }
  }
  return out;
}

void apply_paint(Image& image, const Paint& paint) {
  double rad = paint.angle * std::numbers::pi / 180.0;
  double dx = std::cos(rad), dy = std::sin(rad);
  // Half the image's extent along the gradient, so t runs 0..1 corner to corner.
  double half = (std::abs(dx) * image.width + std::abs(dy) * image.height) / 2.0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      float* p = image.at(x, y);
      Rgba c = paint.from;
      if (paint.gradient && half > 0) {
        // Measured from the image's middle at pixel centres. At 90 degrees and height 4, half is
        // 2, so t runs from 0.125 in the first row to 0.875 in the last.
        double along = (x + 0.5 - image.width / 2.0) * dx + (y + 0.5 - image.height / 2.0) * dy;
        auto t = static_cast<float>(std::clamp(0.5 + along / (2 * half), 0.0, 1.0));
        c = {paint.from.r + (paint.to.r - paint.from.r) * t,
             paint.from.g + (paint.to.g - paint.from.g) * t,
             paint.from.b + (paint.to.b - paint.from.b) * t,
             paint.from.a + (paint.to.a - paint.from.a) * t};
      }
      // Only the old alpha survives; the previous colours are replaced.
      float a = p[3] * c.a;
      p[0] = c.r * a;
      p[1] = c.g * a;
      p[2] = c.b * a;
      p[3] = a;
    }
  }
}

Rect ink_bounds(const Image& image) {
  int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Alpha this low would be saved as 0 anyway: 255 / 512 + 0.5 stays below 1 and truncates.
      if (image.at(x, y)[3] <= 1.0f / 512) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  // x1 is still -1 when no pixel passed the test.
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Does no clipping: the rectangle must lie inside the image.
Image cropped(const Image& image, const Rect& rect) {
  Image out(rect.w, rect.h);
  for (int y = 0; y < rect.h; ++y) {
    std::copy_n(image.at(rect.x, rect.y + y), static_cast<size_t>(rect.w) * 4, out.at(0, y));
  }
  return out;
}

void save_png(const Image& image, const std::string& path) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw std::runtime_error(std::string("cannot make surface: ") + SDL_GetError());
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  for (int y = 0; y < image.height; ++y) {
    auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    for (int x = 0; x < image.width; ++x) {
      const float* p = image.at(x, y);
      float a = p[3];
      // Undoes the premultiplication, since PNG stores straight alpha. Fully transparent pixels
      // become black rather than dividing by zero.
      float un = a > 0 ? 1.0f / a : 0.0f;
      row[x * 4] = byte(p[0] * un);
      row[x * 4 + 1] = byte(p[1] * un);
      row[x * 4 + 2] = byte(p[2] * un);
      row[x * 4 + 3] = byte(a);
    }
  }
  std::filesystem::path target(path);
  std::filesystem::create_directories(target.parent_path());
  // The temporary file sits beside the target, so the rename stays on one filesystem. A failed
  // write throws before the rename and leaves an existing picture untouched.
  std::string part = path + ".part";
  int failed = IMG_SavePNG(surface, part.c_str());
  SDL_FreeSurface(surface);
  if (failed) throw std::runtime_error("cannot write " + part + ": " + IMG_GetError());
  std::filesystem::rename(part, target);
}

}  // namespace bake
