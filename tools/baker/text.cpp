/*
 * Turns a line of text into a painted image placed in its box. The text is decoded and split into
 * runs of letters and runs of emoji, because the two come from different fonts. Letters are set at
 * the wanted size and shrunk until they fit, while emoji are drawn once and resized to match. The
 * two kinds are drawn on separate canvases, so that the paint colours the letters and leaves the
 * emoji alone. Anything that cannot be decoded, set or seen ends in a runtime_error.
 */
#include "text.h"

#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace bake {
namespace {

// Reads the sequence length from the lead byte, then adds six bits per following byte. E2 80 8D
// gives 2, then 0x80, then 0x200D.
std::vector<char32_t> decode_utf8(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80           ? 0
                : (c >> 5) == 0x6  ? 1
                : (c >> 4) == 0xE  ? 2
                : (c >> 3) == 0x1E ? 3
                                   : -1;
    // Catches a stray continuation byte and a sequence cut off by the end of the text, before the
    // loop below reads past it.
    if (extra < 0 || i + extra >= s.size()) {
      throw std::runtime_error("text is not valid UTF-8");
    }
    // The mask keeps the lead byte's payload: five bits with one extra byte, four with two, three
    // with three.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) throw std::runtime_error("text is not valid UTF-8");
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// The reverse of the decoder: U+20E3 becomes E2 83 A3.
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

// Pictographs and the marks that join or colour them always come from the
// emoji font, even where the CJK font has a plain black version.
bool emoji_only(char32_t cp) {
  return cp >= 0x1F000 || cp == 0x200D || cp == 0xFE0F || cp == 0x20E3;
}

// A stretch of text that one font draws in a single call.
struct Run {
  bool emoji = false;
  std::string utf8;
  Image picture;  // emoji runs: drawn once, at the emoji font's only size
};

// Keeps the text order and starts a new run only when the font changes, so the parts of a joined
// emoji stay in one string.
std::vector<Run> split_runs(const std::string& text, TTF_Font* cjk, Fonts& fonts) {
  std::vector<Run> runs;
  for (char32_t cp : decode_utf8(text)) {
    bool emoji = emoji_only(cp) || !TTF_GlyphIsProvided32(cjk, cp);
    // The joiner and the variation selector only affect their neighbours, so they need no glyph of
    // their own. Any other character that neither font has is an error here instead of an empty
    // box in the picture.
    if (emoji && cp != 0x200D && cp != 0xFE0F && !TTF_GlyphIsProvided32(fonts.emoji(), cp)) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
      throw std::runtime_error(std::string("text has ") + code +
                               ", which neither Noto Sans CJK nor Noto Color Emoji draws");
    }
    if (runs.empty() || runs.back().emoji != emoji) runs.push_back({emoji, {}, {}});
    append_utf8(runs.back().utf8, cp);
  }
  return runs;
}

Image render_utf8(TTF_Font* font, const std::string& utf8) {
  // White leaves the letters ready to be painted later. The surface belongs to the caller, which
  // must free it.
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) throw std::runtime_error(std::string("cannot set text: ") + TTF_GetError());
  Image image = from_surface(surface);
  SDL_FreeSurface(surface);
  return image;
}

// Scales a length of the emoji bitmap from the font's fixed em to the wanted one, and never below
// one pixel so that resizing has something to fill.
int emoji_length(int bitmap_length, int em) {
  return std::max(1, static_cast<int>(std::lround(double(bitmap_length) * em / Fonts::kEmojiEm)));
}

}  // namespace

Placed render_text(const TextDraw& text, const PixelBox& box, double scale, Fonts& fonts) {
  // The size is in recipe units and needs the scale, while the box is already in pixels.
  int em = std::max(1, static_cast<int>(std::lround(text.size * scale)));
  TTF_Font* font = fonts.cjk(text.bold, text.face, em);
  std::vector<Run> runs = split_runs(text.text, font, fonts);
  for (Run& run : runs) {
    if (run.emoji) run.picture = render_utf8(fonts.emoji(), run.utf8);
  }

  // Captures font and em by reference, so each call measures with their current values. The widths
  // also serve later as the steps from run to run.
  auto measure = [&](std::vector<int>& widths) {
    int total = 0;
    widths.clear();
    for (const Run& run : runs) {
      int w = 0, h = 0;
      if (run.emoji) {
        w = emoji_length(run.picture.width, em);
      } else if (TTF_SizeUTF8(font, run.utf8.c_str(), &w, &h) != 0) {
        throw std::runtime_error(std::string("cannot measure text: ") + TTF_GetError());
      }
      widths.push_back(w);
      total += w;
    }
    return total;
  };
  std::vector<int> widths;
  int total = measure(widths);
  // Shrinking changes hinting a little, so check again after each step.
  for (int tries = 0; tries < 4 && total > box.w && em > 1; ++tries) {
    // total is larger than the box here, so em goes down: 160 * 200 / 640 gives 50. Rounding down
    // avoids landing just above the limit.
    em = std::max(1, static_cast<int>(std::floor(double(em) * box.w / total)));
    // The font belongs to one size and must be fetched again before measuring.
    font = fonts.cjk(text.bold, text.face, em);
    total = measure(widths);
  }

  // Room above and below the font's line for emoji, which stand taller.
  int margin = em / 2;
  int baseline = margin + TTF_FontAscent(font);
  Image letters(total, TTF_FontHeight(font) + 2 * margin);
  // Same size as the letters' canvas, so one set of coordinates serves both.
  Image pictures(letters.width, letters.height);
  int x = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (runs[i].emoji) {
      const Image& bitmap = runs[i].picture;
      Image sized = resized(bitmap, widths[i], emoji_length(bitmap.height, em));
      // Centre on the middle of the letters' em box, a little above the baseline.
      int middle = baseline - static_cast<int>(std::lround(0.38 * em));
      draw_over(pictures, sized, x, middle - sized.height / 2);
    } else {
      // Drawing at margin puts the font's own baseline on the one computed above.
      draw_over(letters, render_utf8(font, runs[i].utf8), x, margin);
    }
    x += widths[i];
  }

  Rect a = ink_bounds(letters), b = ink_bounds(pictures);
  // Text made only of spaces passes the font checks but leaves no ink, and ends up here.
  if (a.w == 0 && b.w == 0) throw std::runtime_error("text draws nothing");
  Rect ink = a;
  if (a.w == 0) {
    // An empty letter rectangle must not enter the union, since its position would stretch the
    // result.
    ink = b;
  } else if (b.w > 0) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    // The smallest rectangle around both. Ink at x 2 with width 40 and at x 45 with width 50 gives
    // x 2 and width 93.
    ink = {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
  }
  Image out = cropped(letters, ink);
  // Painting comes after cropping, so the paint covers the ink and not the empty margin, and
  // before the emoji go on top, or they would be coloured too.
  apply_paint(out, text.paint);
  // Cropped with the same rectangle as the letters, so the emoji keep their place beside them.
  draw_over(out, cropped(pictures, ink), 0, 0);

  Placed placed;
  placed.x = text.align == Align::left    ? box.x
             : text.align == Align::right ? box.x + box.w - out.width
                                          : box.x + (box.w - out.width) / 2;
  // Centres the visible ink, not the font's line, so text without descenders does not sit too
  // high.
  placed.y = box.y + (box.h - out.height) / 2;
  placed.image = std::move(out);
  return placed;
}

}  // namespace bake
