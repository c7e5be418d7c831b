#pragma once
// The fonts one worker draws with, opened once per worker. FreeType lets
// threads draw with separate faces at the same time, but opening and closing
// faces must take turns, so those go through one lock.
#include <map>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace bake {

class Fonts {
 public:
  Fonts() = default;
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // Noto Sans CJK in the face of one language, set to `pixels` em size.
  // Throws std::runtime_error when the font is missing.
  TTF_Font* cjk(bool bold, int face, int pixels);

  // Noto Color Emoji: its glyphs are bitmaps at one size only.
  TTF_Font* emoji();

  // The em size the emoji bitmaps are drawn at.
  static constexpr int kEmojiEm = 109;

 private:
  std::map<std::pair<bool, int>, TTF_Font*> cjk_;
  TTF_Font* emoji_ = nullptr;
};

}  // namespace bake
