#pragma once
// Drawing the interface over the world.

namespace eng {

class Renderer;
class World;

// Every drawing canvas, bottom first; in each, an element over its parent and
// its earlier siblings, faded by the panel groups above it.
void draw_ui(World& world, Renderer& renderer);

}  // namespace eng
