#pragma once
// Reading the drawn screen back: the custom-look capture and screenshots.
#include <filesystem>

#include "engine/render/image.h"

namespace eng {

class Renderer;
class World;

// A rectangle of logical screen pixels, y down.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// The part of `rect` that lies on the screen; an empty image when none does.
// Headless, the frame is drawn first if the world has moved on since it was
// last drawn.
Image capture(Renderer& renderer, PixelRect rect);

// The pixels a device of device_w x device_h shows in `rect` (device pixels,
// y down), with the logical screen letterboxed in its middle: on a screen of
// the logical shape a plain crop at the device's scale, on a taller or wider
// one the same crop shifted past the bars, which come out black.
Image capture_device(Renderer& renderer, int device_w, int device_h, PixelRect rect);

// Draws the current frame and writes the whole screen as PNG.
bool screenshot(World& world, const std::filesystem::path& path);

}  // namespace eng
