#include "engine/render/resources.h"

#include <SDL.h>

#include <fstream>
#include <optional>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/decode_ahead.h"
#include "engine/render/png_decode.h"
#include "engine/render/renderer.h"

namespace eng {
namespace {

constexpr const char* kCjkRegular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr std::string_view kFontFolder = "Fonts/";

// The size from a PNG file's header, without decoding it.
std::optional<std::pair<int, int>> png_file_size(const std::filesystem::path& file) {
  std::string head(kPngHeadBytes, '\0');
  std::ifstream in(file, std::ios::binary);
  if (!in.read(head.data(), static_cast<std::streamsize>(head.size()))) return std::nullopt;
  return png_size(head);
}

}  // namespace

Resources::Resources(Renderer& renderer) : renderer_(renderer), root_(GP_ASSET_DIR) {
  ttf_ = TTF_Init() == 0;
  if (!ttf_) log::error(std::string("no text: ") + TTF_GetError());
}

Resources::~Resources() {
  pictures_.clear();
  for (auto& [key, open] : fonts_) TTF_CloseFont(open.font);
  if (ttf_) TTF_Quit();
}

std::shared_ptr<Picture> Resources::picture(std::string_view path) {
  if (auto it = pictures_.find(path); it != pictures_.end()) return it->second;
  const std::filesystem::path file = root_ / (std::string(path) + ".png");
  const std::string name = std::filesystem::path(path).filename().string();
  std::shared_ptr<Picture> picture;
  // Decoded when first drawn: its size comes from the file's header. A scene
  // loads every language's variant of its pictures and shows one, and
  // headless runs draw only for a capture, so most are never decoded at all.
  const auto size = png_file_size(file);
  if (!size) {
    log::error("画像ファイルが見つかりません。:" + std::string(path));
    return nullptr;
  }
  // Any thread may run this decode: it touches only its own file.
  picture = renderer_.make_picture_later(name, size->first, size->second, [file, name] {
    SDL_Surface* surface = decode_png_file(file);
    if (!surface) log::error("cannot decode the picture " + name + ": " + SDL_GetError());
    return surface;
  });
  if (auto pending = picture->pending_decode())
    pending->set_pixels(long{size->first} * size->second);
  pictures_.emplace(std::string(path), picture);
  return picture;
}

std::shared_ptr<Picture> Resources::picture_from_image(const Image& image, std::string name) {
  if (image.empty()) return nullptr;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(image.pixels.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  auto picture = renderer_.make_picture(surface, std::move(name));
  SDL_FreeSurface(surface);
  return picture;
}

std::vector<std::shared_ptr<Picture>> Resources::pictures_from_pngs(
    const std::vector<PngFile>& files) {
  std::vector<SDL_Surface*> surfaces(files.size(), nullptr);
  {
    // Each worker writes only its own slot; all are joined before the slots are read.
    std::vector<std::jthread> workers;
    for (size_t i = 1; i < files.size(); ++i)
      workers.emplace_back([&, i] { surfaces[i] = decode_png_bytes(files[i].bytes); });
    if (!files.empty()) surfaces[0] = decode_png_bytes(files[0].bytes);
  }
  std::vector<std::shared_ptr<Picture>> pictures(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    if (!surfaces[i]) continue;
    pictures[i] = renderer_.make_picture(surfaces[i], files[i].name);
    SDL_FreeSurface(surfaces[i]);
  }
  return pictures;
}

TTF_Font* Resources::font(std::string_view path_or_name, int size, int face, int style) {
  if (!ttf_ || size <= 0) return nullptr;
  std::string file(path_or_name);
  if (path_or_name.starts_with(kFontFolder)) {
    const bool bold_face = path_or_name.find("Bold") != std::string_view::npos;
    // The family has a real bold face: better than thickening the regular one.
    const bool bold = bold_face || (style & TTF_STYLE_BOLD);
    file = bold ? kCjkBold : kCjkRegular;
    if (bold) style &= ~TTF_STYLE_BOLD;
  }
  const FontKey key{file, face, style};
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    OpenFont& open = it->second;
    open.used = true;
    if (open.size != size) {
      if (TTF_SetFontSize(open.font, size) != 0) {
        log::error("cannot set the font " + std::string(path_or_name) + " to size " +
                   std::to_string(size) + ": " + TTF_GetError());
        return nullptr;
      }
      open.size = size;
    }
    return open.font;
  }
  TTF_Font* font = TTF_OpenFontIndex(file.c_str(), size, face);
  if (!font) {
    log::error("cannot open the font " + std::string(path_or_name) + ": " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontStyle(font, style);
  fonts_.emplace(key, OpenFont{font, size, true});
  return font;
}

void Resources::release() {
  std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() == 1; });
  // A face is about a megabyte, and opening one reads its tables afresh:
  // scenes one after another mostly write with the same few, so only those
  // not asked for since the last release are closed.
  for (auto it = fonts_.begin(); it != fonts_.end();) {
    OpenFont& open = it->second;
    if (open.used) {
      open.used = false;
      ++it;
    } else {
      TTF_CloseFont(open.font);
      it = fonts_.erase(it);
    }
  }
}

}  // namespace eng
