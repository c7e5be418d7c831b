#pragma once
// Words on pictures. SDL_ttf has no font fallback, so a line is split into
// runs: letters in Noto Sans CJK (in the face of the picture's language),
// pictographs in Noto Color Emoji, lined up on one baseline. A line wider than
// its box is set smaller until it fits; it is centred on its ink, not on the
// font's line box, so labels sit visually in the middle of a button.
#include "fonts.h"
#include "job.h"
#include "render.h"

namespace bake {

// Throws std::runtime_error on text no font can draw.
Placed render_text(const TextDraw& text, const PixelBox& box, double scale, Fonts& fonts);

}  // namespace bake
