#pragma once
// Pictures and fonts loaded by path from the asset folder, as the game's
// scenes name them ("Images/Menu/e_col_hint", "Fonts/07Gosic-Bold").
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/picture.h"

namespace eng {

class Renderer;

class Resources {
 public:
  explicit Resources(Renderer& renderer);
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  void set_root(std::filesystem::path root) { root_ = std::move(root); }
  const std::filesystem::path& root() const { return root_; }

  // `path` is relative to the root and has no extension. A missing picture
  // logs "画像ファイルが見つかりません。:" + path and gives nullptr.
  std::shared_ptr<Picture> picture(std::string_view path);
  std::shared_ptr<Picture> picture_from_image(const Image& image, std::string name);
  // PNG files' bytes decoded straight into pictures, one per file in order,
  // nullptr for one that is not a whole PNG. The files are unpacked side by
  // side on worker threads (unpacking is nearly all of the cost, and each
  // file's is its own); the pictures are then made here, on the calling
  // thread, as the renderer needs.
  struct PngFile {
    std::string_view bytes;
    std::string name;
  };
  std::vector<std::shared_ptr<Picture>> pictures_from_pngs(const std::vector<PngFile>& files);

  // Names under "Fonts/" are the game's fonts: "Fonts/07Gosic-Bold" is the
  // bold CJK face, any other the regular one; a path with an extension is
  // opened as it is. `face` picks the face of a collection (CJK: 0 Japanese,
  // 1 Korean, 2 Simplified Chinese, 3 Traditional Chinese); `style` is a
  // TTF_STYLE_* mask. nullptr when it cannot be opened. A face is opened once
  // for every size (each open CJK face holds about a megabyte of tables), and
  // a font is set to the size last asked for: it stays valid until the next
  // release(), but only at that size, so ask again rather than keeping it.
  TTF_Font* font(std::string_view path_or_name, int size, int face, int style = TTF_STYLE_NORMAL);

  // Frees the cached pictures nobody else holds, and the fonts not asked
  // for since the last release.
  void release();
  size_t open_fonts() const { return fonts_.size(); }

 private:
  using FontKey = std::tuple<std::string, int, int>;  // file, face, style
  struct OpenFont {
    TTF_Font* font;
    int size;
    bool used;  // asked for since the last release
  };
  Renderer& renderer_;
  std::filesystem::path root_;
  std::map<std::string, std::shared_ptr<Picture>, std::less<>> pictures_;
  std::map<FontKey, OpenFont> fonts_;
  bool ttf_ = false;
};

}  // namespace eng
