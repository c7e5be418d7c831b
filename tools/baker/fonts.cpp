/*
 * Opens font faces on first use and keeps them until the owning object is destroyed. Opening and
 * closing share one process-wide lock, while resizing a cached face does not take it. The
 * destructor must run before TTF_Quit.
 */
#include "fonts.h"

#include <SDL_ttf.h>

#include <mutex>
#include <stdexcept>
#include <string>

namespace bake {
namespace {

constexpr const char* kBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr const char* kRegular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// A local static gives every Fonts object the same mutex, created on first call even when threads
// race.
std::mutex& face_lock() {
  static std::mutex lock;
  return lock;
}

TTF_Font* open(const char* path, int size, int index) {
  std::lock_guard hold(face_lock());
  TTF_Font* font = TTF_OpenFontIndex(path, size, index);
  if (!font)
    throw std::runtime_error(std::string("cannot open font ") + path + ": " + TTF_GetError());
  return font;
}

}  // namespace

Fonts::~Fonts() {
  std::lock_guard hold(face_lock());
  for (auto& [key, font] : cjk_) TTF_CloseFont(font);
  if (emoji_) TTF_CloseFont(emoji_);
}

// One face serves all sizes of a weight and language, so a returned pointer keeps its size only
// until the next call with the same pair.
TTF_Font* Fonts::cjk(bool bold, int face, int pixels) {
  auto it = cjk_.find({bold, face});
  if (it == cjk_.end()) {
    it = cjk_.emplace(std::pair{bold, face}, open(bold ? kBold : kRegular, pixels, face)).first;
  } else if (TTF_SetFontSize(it->second, pixels) != 0) {
    throw std::runtime_error(std::string("cannot size font: ") + TTF_GetError());
  }
  return it->second;
}

TTF_Font* Fonts::emoji() {
  if (!emoji_) emoji_ = open(kEmoji, kEmojiEm, 0);
  return emoji_;
}

}  // namespace bake
