/*
 * Turns an image's alpha into flat-coloured layers that follow its shape. An outline measures how
 * far each pixel lies from the covered area and fills up to the asked width; a shadow blurs the
 * alpha instead. Both work on a plain array of one float per pixel and finish in the same
 * colouring step, which writes premultiplied pixels. Neither enlarges the canvas, so padding has
 * to happen before them.
 */
#include "effects.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bake {
namespace {

// Finite on purpose: two infinities subtracted in the crossing formula would give NaN. Its root,
// 1e10, is still beyond any real outline width, so an image with no covered pixel gets no grown
// edge.
constexpr float kFar = 1e20f;

// Squared distance transform of one line (Felzenszwalb and Huttenlocher):
// exact, and linear in the line's length.
void distance_line(const float* f, float* d, int n, std::vector<int>& v, std::vector<float>& z) {
  // v holds the centres of the parabolas that form the lower envelope, and z[k] to z[k + 1] is the
  // span where parabola k is lowest. Both vectors are reused between lines to save allocations. n
  // must be at least 1, as v[0] and z[1] are written unconditionally.
  v.resize(n);
  z.resize(n + 1);
  auto meet = [&](int q, int p) {
    // Where the parabolas rooted at p and q cross. With f zero at 0 and 4 this is 16 / 8 = 2, the
    // midpoint.
    return ((f[q] + float(q) * q) - (f[p] + float(p) * p)) / (2.0f * (q - p));
  };
  int k = 0;
  v[0] = 0;
  z[0] = -std::numeric_limits<float>::infinity();
  z[1] = std::numeric_limits<float>::infinity();
  for (int q = 1; q < n; ++q) {
    // A crossing at or left of the top parabola's start means that parabola is nowhere lowest, so
    // it is dropped. The minus infinity in z[0] stops the popping at the first one.
    float s = meet(q, v[k]);
    while (s <= z[k]) s = meet(q, v[--k]);
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = std::numeric_limits<float>::infinity();
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    float dq = float(q - v[k]);
    d[q] = dq * dq + f[v[k]];
  }
}

// Squared distance from every pixel to the nearest pixel at least half covered.
std::vector<float> squared_distance(const Image& image) {
  int w = image.width, h = image.height;
  std::vector<float> grid(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < grid.size(); ++i) grid[i] = image.px[i * 4 + 3] >= 0.5f ? 0.0f : kFar;
  std::vector<int> v;
  std::vector<float> z, line(std::max(w, h)), out(std::max(w, h));
  // Columns first, then rows over the column results: squared distances add up along the axes, so
  // two one-dimensional passes give the exact two-dimensional answer.
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) line[y] = grid[static_cast<size_t>(y) * w + x];
    distance_line(line.data(), out.data(), h, v, z);
    for (int y = 0; y < h; ++y) grid[static_cast<size_t>(y) * w + x] = out[y];
  }
  for (int y = 0; y < h; ++y) {
    float* row = &grid[static_cast<size_t>(y) * w];
    // The row is copied because the transform still reads its input after it has begun writing its
    // output.
    std::copy_n(row, w, line.data());
    distance_line(line.data(), row, w, v, z);
  }
  return grid;
}

// One pass of a running-sum box blur along rows (stride 1) or columns.
void box_blur(std::vector<float>& a, int w, int h, int radius, bool rows) {
  int n = rows ? w : h, lines = rows ? h : w;
  size_t step = rows ? 1 : static_cast<size_t>(w);
  // The window needs original values after their places have been overwritten, hence the copy.
  std::vector<float> copy(n);
  float scale = 1.0f / (2 * radius + 1);
  for (int l = 0; l < lines; ++l) {
    float* base = rows ? &a[static_cast<size_t>(l) * w] : &a[l];
    for (int i = 0; i < n; ++i) copy[i] = base[i * step];
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < n) ? copy[i] : 0.0f;
    for (int i = 0; i < n; ++i) {
      base[i * step] = sum * scale;
      int out = i - radius, in = i + radius + 1;
      if (out >= 0) sum -= copy[out];
      if (in < n) sum += copy[in];
    }
  }
}

Image colored(const std::vector<float>& alpha, int w, int h, const Rgba& color) {
  Image out(w, h);
  for (size_t i = 0; i < alpha.size(); ++i) {
    // The clamp absorbs rounding drift left by the running sums.
    float a = std::clamp(alpha[i], 0.0f, 1.0f) * color.a;
    out.px[i * 4] = color.r * a;
    out.px[i * 4 + 1] = color.g * a;
    out.px[i * 4 + 2] = color.b * a;
    out.px[i * 4 + 3] = a;
  }
  return out;
}

}  // namespace

Image padded(const Image& image, int pad) {
  Image out(image.width + 2 * pad, image.height + 2 * pad);
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(image.at(0, y), static_cast<size_t>(image.width) * 4, out.at(pad, y + pad));
  }
  return out;
}

Image outline_of(const Image& image, double width, const Rgba& color) {
  std::vector<float> d2 = squared_distance(image);
  std::vector<float> alpha(d2.size());
  // With width 3, a pixel 2 away gets full alpha, 3 away gets 0.5 and 4 away gets none.
  auto reach = static_cast<float>(width);
  for (size_t i = 0; i < d2.size(); ++i) {
    // A one-pixel ramp at the outer edge keeps the outline smooth.
    float grown = std::clamp(reach + 0.5f - std::sqrt(d2[i]), 0.0f, 1.0f);
    // Taking the larger value keeps soft pixels of the source that the half-coverage test left
    // out.
    alpha[i] = std::max(grown, image.px[i * 4 + 3]);
  }
  return colored(alpha, image.width, image.height, color);
}

Image shadow_of(const Image& image, double blur, const Rgba& color) {
  std::vector<float> alpha(static_cast<size_t>(image.width) * image.height);
  for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = image.px[i * 4 + 3];
  // Three box passes come close to a gaussian of the same reach.
  int radius = static_cast<int>(std::lround(blur / 3.0));
  // Blur 4 gives radius 1, so three passes spread 3 pixels; blur 1 rounds to radius 0 and leaves
  // the silhouette sharp.
  if (radius > 0) {
    for (int pass = 0; pass < 3; ++pass) {
      box_blur(alpha, image.width, image.height, radius, true);
      box_blur(alpha, image.width, image.height, radius, false);
    }
  }
  return colored(alpha, image.width, image.height, color);
}

}  // namespace bake
