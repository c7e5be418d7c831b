#pragma once
// A picture ready to draw: one language variant of a recipe picture with every
// value checked and resolved (palette colours, SVG sources with their
// parameters filled in, the text of its language).
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "lang.h"
#include "palette.h"
#include "problems.h"

namespace bake {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

// A solid colour, or a linear gradient from `from` to `to` across the layer;
// 90 degrees runs top to bottom, 0 left to right.
struct Paint {
  Rgba from;
  Rgba to;
  double angle = 90;
  bool gradient = false;
};

struct Outline {
  double width = 0;  // 0: none
  Rgba color;
};

struct Shadow {
  bool on = false;
  double dx = 0, dy = 0, blur = 0;
  Rgba color;
};

struct SvgDraw {
  std::string source;
};

struct EmojiDraw {
  std::string glyph;
};

enum class Align { left, center, right };

struct TextDraw {
  std::string text;
  double size = 0;  // em size in pixels; shrunk when the text is wider than its box
  bool bold = true;
  int face = 0;
  Paint paint;
  Align align = Align::center;
};

struct RectDraw {
  double radius = 0;
  Paint paint;
};

struct PicDraw {
  size_t job = 0;  // another picture, drawn fresh at this layer's size
};

struct Layer {
  Location where;
  Box box;
  Outline outline;
  Shadow shadow;
  std::variant<SvgDraw, EmojiDraw, TextDraw, RectDraw, PicDraw> draw;
};

struct Job {
  Location where;
  std::string name;  // path under Images/ without .png
  Lang lang = Lang::ja;
  int width = 0;
  int height = 0;
  std::vector<Layer> layers;
  // Everything the drawing depends on, pictures it draws included; two jobs
  // with the same description draw the same pixels.
  std::string description;
};

}  // namespace bake
