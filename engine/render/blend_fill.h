#pragma once
// A see-through colour laid over a rectangle of a 32-bit ARGB surface: the
// dimmed backdrop of a pop-up or a fade covers the whole screen, and SDL's
// own blended fill takes a pixel at a time. The result is SDL's to the bit:
// a colour's share of each channel, and what shows through, each rounded
// down from 255ths.
#include <SDL.h>

namespace eng {

// `rect` must lie inside the surface; `a` is 1 to 254 (0 draws nothing, 255 is a plain fill).
void blend_fill(SDL_Surface* surface, const SDL_Rect& rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a);

}  // namespace eng
