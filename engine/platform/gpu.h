#pragma once
// Whether this machine's OpenGL would run on a GPU. Without one, Mesa draws
// OpenGL on the CPU with a thread per core and a hundred megabytes of code:
// far dearer than drawing the game on the CPU directly, so the renderer asks
// here before it picks.
namespace eng {

// False when the OpenGL on offer can only be a software rasteriser (no GPU
// device node, or software forced); true elsewhere, including platforms that
// always have a GPU.
bool has_gpu();

}  // namespace eng
