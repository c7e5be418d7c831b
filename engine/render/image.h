#pragma once
// Pixels in memory: what a screen capture gives and what PNG files hold.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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
std::optional<Image> load_png(const std::filesystem::path& path);

}  // namespace eng
