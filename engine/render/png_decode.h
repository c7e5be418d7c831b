#pragma once
// PNG pictures decoded straight into the frame's pixel layout (ARGB8888).
// Decoded by the general loader they come out in the file's own layout and
// are converted into a second surface: for a full-screen picture that is
// 8 MB more allocated and written, a fifth more time, on a screen's first
// frame.
#include <filesystem>
#include <string_view>

struct SDL_Surface;

namespace eng {

// A new surface, or nullptr with the reason in SDL_GetError() for a file or
// bytes that are not a PNG that decodes.
SDL_Surface* decode_png_file(const std::filesystem::path& file);
SDL_Surface* decode_png_bytes(std::string_view bytes);

}  // namespace eng
