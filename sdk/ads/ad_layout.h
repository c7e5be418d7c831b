#pragma once
// Where the stand-in's ads sit on the 1080x1920 portrait screen (pixels, y
// down). Sizes are the usual density-independent ones at three pixels each.
#include <SDL_rect.h>

#include "engine/core/math.h"

namespace sdk::layout {

inline constexpr float kScreenWidth = 1080, kScreenHeight = 1920;

// A 320x50 banner at the bottom centre, on a strip of its background colour.
inline constexpr SDL_FRect kBannerStrip{0, kScreenHeight - 150, kScreenWidth, 150};
inline constexpr SDL_FRect kBanner{60, kScreenHeight - 150, 960, 150};
// A 300x250 medium rectangle at the bottom centre.
inline constexpr SDL_FRect kMrec{90, kScreenHeight - 750, 900, 750};
// Full-screen ads: the whole screen, a close button at the top right.
inline constexpr SDL_FRect kFullScreen{0, 0, kScreenWidth, kScreenHeight};
inline constexpr SDL_FRect kCloseButton{kScreenWidth - 150, 60, 110, 110};

inline bool contains(const SDL_FRect& r, eng::Vec2 p) {
  return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h;
}

}  // namespace sdk::layout
