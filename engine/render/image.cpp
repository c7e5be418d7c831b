/*
 * Turns an Image into PNG bytes and back, and reads a PNG's size from its header alone. Encoding
 * wraps the image's pixels in an SDL surface without copying them and lets SDL_image write through
 * a custom stream whose callbacks fill a string. Decoding converts the loaded surface to RGBA32
 * and copies it out row by row.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/render/png_decode.h"

namespace eng {
namespace {

static_assert(sizeof(Rgba) == 4, "an image row is copied straight from a surface");

// An SDL stream that grows a string, so PNG bytes never touch the disk.
struct StringSink {
  // Not owned; the string must outlive the stream.
  std::string* out;
  size_t pos = 0;
};

Sint64 sink_size(SDL_RWops* rw) {
  return static_cast<Sint64>(static_cast<StringSink*>(rw->hidden.unknown.data1)->out->size());
}

Sint64 sink_seek(SDL_RWops* rw, Sint64 offset, int whence) {
  auto* sink = static_cast<StringSink*>(rw->hidden.unknown.data1);
  const Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(sink->pos)
                                              : static_cast<Sint64>(sink->out->size());
  if (base + offset < 0) return SDL_SetError("seek before the start");
  // A position past the end is accepted; the next write grows the string and the gap fills with
  // zero bytes.
  sink->pos = static_cast<size_t>(base + offset);
  return static_cast<Sint64>(sink->pos);
}

size_t sink_write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* sink = static_cast<StringSink*>(rw->hidden.unknown.data1);
  const size_t n = size * count;
  // Grows only when the write passes the end, so going back to overwrite earlier bytes keeps what
  // follows them.
  if (sink->out->size() < sink->pos + n) sink->out->resize(sink->pos + n);
  std::memcpy(sink->out->data() + sink->pos, data, n);
  sink->pos += n;
  return count;
}

size_t sink_read(SDL_RWops*, void*, size_t, size_t) {
  return 0;
}

int sink_close(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

bool encode_png(const Image& image, std::string& out_bytes) {
  if (image.empty()) return false;
  // The surface borrows the pixels, so the image must outlive it, and freeing the surface leaves
  // them alone.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(image.pixels.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_RWops* rw = SDL_AllocRW();
  if (!surface || !rw) {
    if (surface) SDL_FreeSurface(surface);
    if (rw) SDL_FreeRW(rw);
    return false;
  }
  std::string bytes;
  StringSink sink{&bytes};
  rw->size = sink_size;
  rw->seek = sink_seek;
  rw->read = sink_read;
  rw->write = sink_write;
  rw->close = sink_close;
  rw->hidden.unknown.data1 = &sink;
  // The 1 makes SDL_image close the stream, which runs sink_close and frees rw, so rw is not freed
  // again below.
  const bool ok = IMG_SavePNG_RW(surface, rw, 1) == 0;
  SDL_FreeSurface(surface);
  if (!ok) {
    log::error(std::string("cannot encode a PNG: ") + IMG_GetError());
    return false;
  }
  // Set only on success, so a failed encode leaves the caller's string as it was.
  out_bytes = std::move(bytes);
  return true;
}

bool save_png(const Image& image, const std::filesystem::path& path) {
  std::string bytes;
  return encode_png(image, bytes) && write_file(path, bytes);
}

std::optional<Image> decode_png(std::string_view bytes) {
  SDL_Surface* loaded = decode_png_bytes(bytes);
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Image image(rgba->w, rgba->h);
  // Surface rows may be padded, making pitch larger than w * 4, so one copy of the whole block
  // would not do.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&image.at(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * sizeof(Rgba));
  SDL_FreeSurface(rgba);
  return image;
}

std::optional<std::pair<int, int>> png_size(std::string_view head) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1A\n", 8);
  if (head.size() < kPngHeadBytes || !head.starts_with(kSignature)) return std::nullopt;
  // The signature takes 8 bytes and the chunk's length 4, so its type is at 12, the width at 16
  // and the height at 20.
  if (head.substr(12, 4) != "IHDR") return std::nullopt;
  const auto be32 = [&](size_t at) {
    std::uint32_t v = 0;
    // The cast keeps a byte above 0x7F from sign-extending over the higher bits. Bytes 00 00 04 38
    // give 4 * 256 + 56 = 1080.
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(head[at + i]);
    return v;
  };
  const std::uint32_t w = be32(16), h = be32(20);
  constexpr std::uint32_t kMax = 0x7FFFFFFF;
  if (w == 0 || h == 0 || w > kMax || h > kMax) return std::nullopt;
  return std::pair{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<Image> load_png(const std::filesystem::path& path) {
  auto bytes = read_file(path);
  if (!bytes) return std::nullopt;
  return decode_png(*bytes);
}

}  // namespace eng
