#pragma once
// Text set into pictures with SDL_ttf. SDL_ttf has no font fallback, so a
// string is cut into runs per font: CJK text in Noto Sans CJK (the face of the
// language asked), emoji in Noto Color Emoji scaled to the text size.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace eng {

class Renderer;
class Resources;

enum class TextAlign { left, center, right };

// Collection faces of the CJK fonts.
enum TextLanguage {
  kTextJapanese = 0,
  kTextKorean = 1,
  kTextChineseSimplified = 2,
  kTextChineseTraditional = 3
};

struct TextStyle {
  std::string font = "Fonts/NotoSansCJK-Regular";  // a Resources::font name
  int size = 40;                                   // pixels per em
  Color color;
  bool bold = false, italic = false;
  int language = kTextJapanese;
  int wrap_width = 0;  // pixels; 0 breaks only at newlines
  TextAlign align = TextAlign::left;
  float line_spacing = 1;  // times the font's line height

  bool operator==(const TextStyle&) const = default;
};

class TextRaster {
 public:
  TextRaster(Renderer& renderer, Resources& resources);

  // The text as one picture: as wide as its longest line (or wrap_width when
  // wrapping), lines stacked and aligned. Empty text or no font: nullptr.
  std::shared_ptr<Picture> render(std::string_view utf8, const TextStyle& style);

  // Forgets the recently rendered texts nobody holds any more.
  void release();

 private:
  std::shared_ptr<Picture> rasterise(std::string_view utf8, const TextStyle& style);

  Renderer& renderer_;
  Resources& resources_;
  // Keyed by the style and the text; an entry lives as long as someone holds it.
  std::unordered_map<std::string, std::weak_ptr<Picture>> cache_;
  size_t swept_size_ = 32;
  // The last few pictures stay alive, so a label that flips between two
  // texts does not set them again each time.
  std::deque<std::shared_ptr<Picture>> recent_;
};

}  // namespace eng
