/*
 * Decodes a PNG from a file or from memory into a new ARGB8888 surface through libpng. Both entry
 * points pass decode a small callback that attaches their source; decode then reads the header,
 * sets the conversions and fills the rows. An error raised by libpng or by the code here goes to
 * on_error, which stores the reason for SDL_GetError() and jumps back into decode to free
 * everything.
 */
#include "engine/render/png_decode.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace eng {
namespace {

struct Bytes {
  const unsigned char* at;
  size_t left;
};

void read_bytes(png_structp png, png_bytep out, png_size_t length) {
  auto* bytes = static_cast<Bytes*>(png_get_io_ptr(png));
  // With 8 bytes left and 13 asked for, this jumps away before the copy can overrun.
  if (length > bytes->left) png_error(png, "the picture ends early");
  std::memcpy(out, bytes->at, length);
  bytes->at += length;
  bytes->left -= length;
}

// libpng requires that an error handler does not return.
void on_error(png_structp png, png_const_charp message) {
  SDL_SetError("%s", message);
  png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

// libpng reports errors by a long jump back here: nothing between the jump
// point and the reads may need destroying, so this part is plain C.
SDL_Surface* decode(void (*feed)(png_structp, void*), void* source) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Covers either struct failing.
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    SDL_SetError("out of memory for a picture");
    return nullptr;
  }
  // Volatile because both change after setjmp: otherwise their values would be indeterminate after
  // the jump. Null until made, which both free calls accept.
  SDL_Surface* volatile surface = nullptr;
  png_bytep* volatile rows = nullptr;
  if (setjmp(png_jmpbuf(png))) {
    SDL_free(rows);
    SDL_FreeSurface(surface);
    png_destroy_read_struct(&png, &info, nullptr);
    return nullptr;
  }
  feed(png, source);
  png_read_info(png, info);
  // Whatever the file holds comes out as 8-bit blue, green, red, alpha in
  // memory order: ARGB8888 read as whole pixels on a little-endian machine.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  // Adds opaque alpha only where the pixels have none.
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_bgr(png);
  if (SDL_BYTEORDER == SDL_BIG_ENDIAN) png_set_swap_alpha(png);
  png_set_interlace_handling(png);
  // Must follow the conversions and precede the rows, so that rows come out at four bytes a pixel.
  png_read_update_info(png, info);
  const int w = static_cast<int>(png_get_image_width(png, info));
  const int h = static_cast<int>(png_get_image_height(png, info));
  surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  rows = surface ? static_cast<png_bytep*>(SDL_malloc(sizeof(png_bytep) * h)) : nullptr;
  // A failed surface also leaves rows null, so one check serves both.
  if (!rows) png_error(png, "out of memory for a picture");
  for (int y = 0; y < h; ++y)
    rows[y] = static_cast<png_bytep>(surface->pixels) + y * surface->pitch;
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  SDL_free(rows);
  png_destroy_read_struct(&png, &info, nullptr);
  return surface;
}

}  // namespace

SDL_Surface* decode_png_file(const std::filesystem::path& file) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) {
    SDL_SetError("cannot open %s", file.c_str());
    return nullptr;
  }
  SDL_Surface* surface =
      decode([](png_structp png, void* f) { png_init_io(png, static_cast<std::FILE*>(f)); }, in);
  // The jump ends inside decode, so the file is closed on failure too.
  std::fclose(in);
  return surface;
}

SDL_Surface* decode_png_bytes(std::string_view bytes) {
  Bytes source{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
  if (source.left < 8 || png_sig_cmp(source.at, 0, 8) != 0) {
    SDL_SetError("not a PNG");
    return nullptr;
  }
  return decode([](png_structp png, void* b) { png_set_read_fn(png, b, read_bytes); }, &source);
}

}  // namespace eng
