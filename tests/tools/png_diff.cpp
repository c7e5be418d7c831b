// Compares two pictures of the screen pixel by pixel: exit 0 when they are
// the same picture within rounding (a window's renderer and the headless one
// may blend an edge one step apart), 1 when they differ, 2 when unreadable.
// Prints the share of pixels that differ and the largest difference.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// A pixel differs when a channel is off by more than this; the pictures
// differ when more than one pixel in a thousand does.
constexpr int kChannelSlack = 24;
constexpr double kShareSlack = 0.001;

SDL_Surface* load(const char* path) {
  SDL_Surface* raw = IMG_Load(path);
  if (!raw) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return rgba;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: png_diff A.png B.png\n");
    return 2;
  }
  SDL_Surface* a = load(argv[1]);
  SDL_Surface* b = load(argv[2]);
  if (!a || !b) {
    std::fprintf(stderr, "png_diff: cannot read %s\n", !a ? argv[1] : argv[2]);
    return 2;
  }
  if (a->w != b->w || a->h != b->h) {
    std::printf("sizes differ: %dx%d and %dx%d\n", a->w, a->h, b->w, b->h);
    return 1;
  }
  long differing = 0;
  int largest = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w; ++x) {
      int worst = 0;
      for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(pa[4 * x + c] - pb[4 * x + c]));
      largest = std::max(largest, worst);
      if (worst > kChannelSlack) ++differing;
    }
  }
  const double share = static_cast<double>(differing) / (static_cast<double>(a->w) * a->h);
  std::printf("%.5f%% of pixels differ, the largest difference is %d\n", 100 * share, largest);
  return share <= kShareSlack ? 0 : 1;
}
