#pragma once
// Reading the drawn screen back: the custom-look capture and screenshots.
#include <SDL.h>

#include <filesystem>

#include "engine/render/image.h"

namespace eng {

class Renderer;
class World;

// The part of `rect` (logical screen pixels, y down) that lies on the screen;
// an empty image when none does. Headless, the frame is drawn first if the
// world has moved on since it was last drawn.
Image capture(Renderer& renderer, SDL_Rect rect);

// Draws the current frame and writes the whole screen as PNG.
bool screenshot(World& world, const std::filesystem::path& path);

}  // namespace eng
