#pragma once
// Drawing the stand-in's ads over the game: the banner and the medium
// rectangle as panels at the bottom, a full-screen ad as a panel over
// everything with its close button, a rewarded video with its countdown.
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace eng {
class Renderer;
class TextRaster;
}  // namespace eng

namespace sdk {

// What the ads put on the screen this frame.
struct AdScreen {
  struct View {
    bool banner;  // else a medium rectangle
    eng::Color background;
  };
  struct FullScreen {
    bool rewarded;
    bool test;  // shown from the console, not asked for by the game
    double seconds_left;
    double progress;  // 0 at the start of a video, 1 at its end
    bool closable;
  };
  std::vector<View> views;
  std::optional<FullScreen> full_screen;
};

// Text is set when there is a text raster; the panels draw without it too.
void draw_ads(eng::Renderer& renderer, eng::TextRaster* text, const AdScreen& screen);

}  // namespace sdk
