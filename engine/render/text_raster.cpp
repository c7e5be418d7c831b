#include "engine/render/text_raster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/resources.h"

namespace eng {
namespace {

constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// The colour emoji font has one bitmap size; whatever is asked, glyphs come
// out 136x128 and are scaled to the text here.
constexpr int kEmojiStrike = 109;
constexpr size_t kRecentKept = 32;
constexpr char32_t kZwj = 0x200D;

std::vector<char32_t> decode_utf8(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int extra = c < 0x80         ? 0
                      : (c >> 5) == 6  ? 1
                      : (c >> 4) == 14 ? 2
                      : (c >> 3) == 30 ? 3
                                       : -1;
    char32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
    bool ok = extra >= 0 && i + extra < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto t = static_cast<unsigned char>(s[i + k]);
      ok = (t >> 6) == 2;
      cp = (cp << 6) | (t & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    i += ok ? extra + 1 : 1;
  }
  return out;
}

void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Ideographs, kana and full-width forms: a line may break between any two.
bool breaks_anywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Closing marks and small kana never begin a line; opening marks never end one.
bool never_starts_line(char32_t c) {
  static constexpr std::u32string_view kMarks =
      U"、。，．・：；？！ー」』）］｝〉》】〕〟ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々…‥゛"
      U"゜ゝゞヽヾ"
      U",.!?:;)]}%";
  return kMarks.find(c) != std::u32string_view::npos;
}

bool never_ends_line(char32_t c) {
  static constexpr std::u32string_view kMarks = U"「『（［｛〈《【〔〝([{";
  return kMarks.find(c) != std::u32string_view::npos;
}

// Code points that join the emoji before them into one picture.
bool extends_emoji(char32_t c) {
  return c == kZwj || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) ||
         (c >= 0xE0020 && c <= 0xE007F);
}

enum class Kind { word, single, space, emoji, newline };

// The smallest pieces a line is made of, each set in one font.
struct Unit {
  Kind kind;
  std::u32string text;
};

std::vector<Unit> split_units(const std::vector<char32_t>& cps, TTF_Font* text, TTF_Font* emoji) {
  std::vector<Unit> units;
  for (char32_t c : cps) {
    if (c == U'\r' || c == 0xFE0E || c == 0xFE0F) continue;  // variation selectors draw nothing
    Unit* last = units.empty() ? nullptr : &units.back();
    const bool after_emoji = last && last->kind == Kind::emoji;
    if (after_emoji && (extends_emoji(c) || last->text.back() == kZwj)) {
      last->text += c;
    } else if (c == U'\n') {
      units.push_back({Kind::newline, {}});
    } else if (c == U' ' || c == U'\t') {
      units.push_back({Kind::space, U" "});
    } else if (emoji && !TTF_GlyphIsProvided32(text, c) && TTF_GlyphIsProvided32(emoji, c)) {
      units.push_back({Kind::emoji, {c}});
    } else if (c == kZwj) {
      continue;
    } else if (breaks_anywhere(c) || never_starts_line(c)) {
      units.push_back({Kind::single, {c}});
    } else if (last && last->kind == Kind::word) {
      last->text += c;
    } else {
      units.push_back({Kind::word, {c}});
    }
  }
  return units;
}

bool may_break_between(const Unit& a, const Unit& b) {
  if (a.kind == Kind::space || b.kind == Kind::space) return true;
  return !never_starts_line(b.text.front()) && !never_ends_line(a.text.back());
}

std::string to_utf8(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) append_utf8(out, c);
  return out;
}

// One line: consecutive pieces in the same font are set together.
struct Run {
  bool emoji;
  std::string utf8;
};
using Line = std::vector<Run>;

struct Fonts {
  TTF_Font* text;
  TTF_Font* emoji;
  int emoji_h;  // drawn height of an emoji in this text's size
};

int run_width(const Fonts& f, bool emoji, const std::string& utf8) {
  int w = 0, h = 0;
  if (TTF_SizeUTF8(emoji ? f.emoji : f.text, utf8.c_str(), &w, &h) != 0 || h == 0) return 0;
  return emoji ? static_cast<int>(std::lround(static_cast<double>(w) * f.emoji_h / h)) : w;
}

int line_width(const Fonts& f, const Line& line) {
  int w = 0;
  for (const Run& r : line) w += run_width(f, r.emoji, r.utf8);
  return w;
}

void add_to_line(Line& line, const Unit& u) {
  const bool emoji = u.kind == Kind::emoji;
  if (line.empty() || line.back().emoji != emoji) line.push_back({emoji, {}});
  line.back().utf8 += to_utf8(u.text);
}

void trim_trailing_space(Line& line) {
  while (!line.empty() && !line.back().emoji) {
    std::string& s = line.back().utf8;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    if (!s.empty()) return;
    line.pop_back();
  }
}

// Greedy filling: pieces that must stay together (a word, a mark and the
// character it belongs to) move to the next line as one. A line is measured
// whole, since kerning and a last glyph's overhang make it wider than its
// pieces.
std::vector<Line> lay_out(const std::vector<Unit>& units, const Fonts& f, int wrap_width) {
  std::vector<Line> lines(1);
  for (size_t i = 0; i < units.size();) {
    if (units[i].kind == Kind::newline) {
      trim_trailing_space(lines.back());
      lines.emplace_back();
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < units.size() && units[end].kind != Kind::newline &&
           !may_break_between(units[end - 1], units[end]))
      ++end;
    Line longer = lines.back();
    for (size_t k = i; k < end; ++k) add_to_line(longer, units[k]);
    if (wrap_width > 0 && !lines.back().empty() && line_width(f, longer) > wrap_width) {
      trim_trailing_space(lines.back());
      lines.emplace_back();
      // A space where a line was broken is the break itself.
      if (units[i].kind != Kind::space)
        for (size_t k = i; k < end; ++k) add_to_line(lines.back(), units[k]);
    } else {
      lines.back() = std::move(longer);
    }
    i = end;
  }
  trim_trailing_space(lines.back());
  return lines;
}

SDL_Surface* set_emoji(const Fonts& f, const std::string& utf8, float alpha) {
  SDL_Surface* glyphs =
      TTF_RenderUTF8_Blended(f.emoji, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyphs) return nullptr;
  const int w = run_width(f, true, utf8);
  SDL_Surface* scaled =
      w > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, f.emoji_h, 32, glyphs->format->format) : nullptr;
  if (scaled && SDL_SoftStretchLinear(glyphs, nullptr, scaled, nullptr) != 0) {
    SDL_FreeSurface(scaled);
    scaled = nullptr;
  }
  SDL_FreeSurface(glyphs);
  // Colour glyphs ignore the text colour, but they fade with it.
  if (scaled && alpha < 1 && SDL_LockSurface(scaled) == 0) {
    for (int y = 0; y < scaled->h; ++y) {
      auto* row =
          reinterpret_cast<Uint32*>(static_cast<Uint8*>(scaled->pixels) + y * scaled->pitch);
      for (int x = 0; x < scaled->w; ++x) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(row[x], scaled->format, &r, &g, &b, &a);
        row[x] = SDL_MapRGBA(scaled->format, r, g, b, static_cast<Uint8>(std::lround(a * alpha)));
      }
    }
    SDL_UnlockSurface(scaled);
  }
  return scaled;
}

}  // namespace

TextRaster::TextRaster(Renderer& renderer, Resources& resources)
    : renderer_(renderer), resources_(resources) {}

std::shared_ptr<Picture> TextRaster::render(std::string_view utf8, const TextStyle& style) {
  // The style's numbers go into the key as their bytes: looked up for every
  // text of every frame, so no number is formatted as text here.
  const float numbers[] = {static_cast<float>(style.size),
                           style.color.r,
                           style.color.g,
                           style.color.b,
                           style.color.a,
                           static_cast<float>(style.bold),
                           static_cast<float>(style.italic),
                           static_cast<float>(style.language),
                           static_cast<float>(style.wrap_width),
                           static_cast<float>(style.align),
                           style.line_spacing};
  std::string key = style.font;
  key += '\0';
  key.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
  key += utf8;
  if (auto it = cache_.find(key); it != cache_.end())
    if (auto picture = it->second.lock()) return picture;
  auto picture = rasterise(utf8, style);
  if (!picture) return nullptr;
  // Expired entries are swept whenever the table has doubled since the last sweep.
  if (cache_.size() >= 2 * swept_size_) {
    std::erase_if(cache_, [](const auto& e) { return e.second.expired(); });
    swept_size_ = std::max<size_t>(cache_.size(), kRecentKept);
  }
  cache_[key] = picture;
  recent_.push_back(picture);
  if (recent_.size() > kRecentKept) recent_.pop_front();
  return picture;
}

void TextRaster::release() {
  recent_.clear();
  std::erase_if(cache_, [](const auto& e) { return e.second.expired(); });
}

std::shared_ptr<Picture> TextRaster::rasterise(std::string_view utf8, const TextStyle& style) {
  const int ttf_style = (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0);
  Fonts f{resources_.font(style.font, style.size, style.language, ttf_style),
          resources_.font(kEmojiFont, kEmojiStrike, 0), 0};
  if (!f.text || utf8.empty()) return nullptr;
  f.emoji_h = static_cast<int>(std::lround(style.size * 1.1f));

  const std::vector<Line> lines =
      lay_out(split_units(decode_utf8(utf8), f.text, f.emoji), f, style.wrap_width);
  std::vector<int> widths;
  int width = std::max(style.wrap_width, 0);
  for (const Line& line : lines) widths.push_back(line_width(f, line));
  for (int w : widths) width = std::max(width, w);
  const int font_h = TTF_FontHeight(f.text);
  const int advance =
      std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(f.text) * style.line_spacing)));
  const int height = font_h + advance * static_cast<int>(lines.size() - 1);
  if (width <= 0 || height <= 0) return nullptr;

  SDL_Surface* canvas =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!canvas) return nullptr;
  SDL_FillRect(canvas, nullptr, 0);
  const auto to_byte = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  const SDL_Color fg{to_byte(style.color.r), to_byte(style.color.g), to_byte(style.color.b),
                     to_byte(style.color.a)};
  // Emoji sit on the middle of the ideographs' em box, not of the line.
  const int emoji_top =
      static_cast<int>(std::lround(TTF_FontAscent(f.text) - 0.38f * style.size - f.emoji_h / 2.0f));
  for (size_t i = 0; i < lines.size(); ++i) {
    const int top = static_cast<int>(i) * advance;
    int x = style.align == TextAlign::left     ? 0
            : style.align == TextAlign::center ? (width - widths[i]) / 2
                                               : width - widths[i];
    for (const Run& run : lines[i]) {
      SDL_Surface* piece = run.emoji ? set_emoji(f, run.utf8, style.color.a)
                                     : TTF_RenderUTF8_Blended(f.text, run.utf8.c_str(), fg);
      if (!piece) continue;
      // Runs sit side by side on a transparent canvas: copy them as they are,
      // since blending onto nothing would darken their edges.
      SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
      SDL_Rect at{x, run.emoji ? top + emoji_top : top, piece->w, piece->h};
      SDL_BlitSurface(piece, nullptr, canvas, &at);
      x += piece->w;
      SDL_FreeSurface(piece);
    }
  }
  auto picture = renderer_.make_picture(canvas, std::string(utf8));
  SDL_FreeSurface(canvas);
  return picture;
}

}  // namespace eng
