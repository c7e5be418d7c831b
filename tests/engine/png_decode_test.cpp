// Pictures are decoded by our own reader straight into the frame's layout;
// whatever kind of PNG a picture is saved as, it must come out as the
// general loader and a conversion would make it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/png_decode.h"
#include "tests/engine/temp_dir.h"

namespace {

// A 7x5 picture (odd sizes reach every row and column edge) in `format`.
std::string png_of(png_uint_32 format) {
  // libpng's simplified API needs a zeroed structure with its version set before any call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 7;
  image.height = 5;
  image.format = format;
  // The size is in bytes and follows the format: 7 * 5 * 3 = 105 for RGB, 280 for 16-bit RGBA, and
  // 35 with a palette, where each pixel is a one-byte index.
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 37 + 11);
  std::vector<unsigned char> colour_map;
  if (format & PNG_FORMAT_FLAG_COLORMAP) {
    // Eight entries of four channels, a few see-through.
    image.colormap_entries = 8;
    // Room for four channels an entry; the palette without alpha uses only the first 24 of the 32
    // bytes.
    colour_map.resize(8 * 4);
    for (size_t i = 0; i < colour_map.size(); ++i)
      colour_map[i] = static_cast<unsigned char>(i * 53 + (i % 4 == 3 ? 0 : 90));
    // Indices have to stay below the eight entries of the palette.
    for (auto& p : pixels) p %= 8;
  }
  png_alloc_size_t size = 0;
  // The first pass only measures, so that the buffer can be allocated; the second encodes into it
  // and sets size to the bytes written.
  EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, pixels.data(), 0,
                                              colour_map.empty() ? nullptr : colour_map.data()));
  std::string out(size, '\0');
  EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0,
                                        colour_map.empty() ? nullptr : colour_map.data()));
  out.resize(size);
  return out;
}

// Needs a surface of four bytes a pixel. The pitch is in bytes and may include padding after each
// row, so rows are stepped by pitch / 4 and only real pixels are compared.
std::vector<Uint32> pixels_of(SDL_Surface* s) {
  std::vector<Uint32> out;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      out.push_back(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]);
  return out;
}

TEST(PngDecode, EveryKindOfPngComesOutAsTheGeneralLoaderMakesIt) {
  const std::vector<std::pair<const char*, png_uint_32>> kinds{
      {"grey", PNG_FORMAT_GRAY},
      {"grey and alpha", PNG_FORMAT_GA},
      {"colour", PNG_FORMAT_RGB},
      {"colour and alpha", PNG_FORMAT_RGBA},
      {"16-bit colour and alpha", PNG_FORMAT_RGBA | PNG_FORMAT_FLAG_LINEAR},
      {"palette with see-through entries", PNG_FORMAT_RGBA | PNG_FORMAT_FLAG_COLORMAP},
      {"palette", PNG_FORMAT_RGB | PNG_FORMAT_FLAG_COLORMAP},
  };
  for (const auto& [what, format] : kinds) {
    const std::string bytes = png_of(format);
    // The stream reads from bytes without copying them, and the loader leaves it open, so it is
    // closed here.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    ASSERT_NE(loaded, nullptr) << what;
    // The conversion makes a new surface and leaves the loaded one alone, so three surfaces are
    // freed at the end.
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* ours = eng::decode_png_bytes(bytes);
    ASSERT_NE(ours, nullptr) << what << ": " << SDL_GetError();
    EXPECT_EQ(ours->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888)) << what;
    EXPECT_EQ(pixels_of(ours), pixels_of(expected)) << what;
    SDL_FreeSurface(ours);
    SDL_FreeSurface(expected);
    SDL_FreeSurface(loaded);
  }
}

TEST(PngDecode, WhatIsNoWholePngGivesNothingAndSaysWhy) {
  const std::string good = png_of(PNG_FORMAT_RGBA);
  // 33 bytes are the 8-byte signature and the 25-byte IHDR chunk: a valid start with no picture
  // data.
  const std::vector<std::pair<const char*, std::string>> cases{
      {"nothing", ""},
      {"another kind of file", "GIF89a and then some bytes of no picture"},
      {"the header alone", good.substr(0, 33)},
      {"cut short", good.substr(0, good.size() / 2)},
  };
  for (const auto& [what, bytes] : cases) {
    // SDL keeps its last error until it is replaced or cleared, so an old message could otherwise
    // pass for a new one.
    SDL_ClearError();
    EXPECT_EQ(eng::decode_png_bytes(bytes), nullptr) << what;
    EXPECT_STRNE(SDL_GetError(), "") << what;
  }
  const testdir::TempDir dir;
  SDL_ClearError();
  EXPECT_EQ(eng::decode_png_file(dir.path() / "missing.png"), nullptr);
  EXPECT_STRNE(SDL_GetError(), "");
}

}  // namespace
