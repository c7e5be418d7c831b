#pragma once
// Pixels in memory: what a screen capture gives and what PNG files hold.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba&) const = default;
};

// 32-bit RGBA, rows top to bottom.
struct Image {
  int width = 0, height = 0;
  std::vector<Rgba> pixels;

  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}
  bool empty() const { return pixels.empty(); }
  Rgba& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Rgba& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool operator==(const Image&) const = default;
};

// PNG with 8 bits per channel and alpha.
bool encode_png(const Image& image, std::string& out_bytes);
// Written to a temporary file and renamed into place.
bool save_png(const Image& image, const std::filesystem::path& path);
std::optional<Image> decode_png(std::string_view bytes);
// Width and height from the start of a PNG file (its signature, then the IHDR
// chunk, 24 bytes in all), read without decoding anything, so a picture's size
// can be known, or refused, before its pixels are unpacked. Nothing when the
// bytes do not begin a PNG file or claim a size of 0 or beyond 2^31 - 1.
std::optional<std::pair<int, int>> png_size(std::string_view head);
inline constexpr size_t kPngHeadBytes = 24;
std::optional<Image> load_png(const std::filesystem::path& path);

}  // namespace eng
