#pragma once
// A text label. The text is set into a picture when it or its look changes,
// in white, and tinted when drawn, so fades and button states cost nothing.
// CJK text takes the face of the interface language (UiSystem) unless the
// label asks for one of its own.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/picture.h"
#include "engine/render/text_raster.h"
#include "engine/ui/graphic.h"

namespace eng {

enum class VerticalAlign { top, middle, bottom };

class UiText : public Graphic {
 public:
  std::string text;
  std::string font = TextStyle{}.font;
  int font_size = TextStyle{}.size;
  bool bold = false, italic = false;
  TextAlign align = TextAlign::left;
  VerticalAlign vertical_align = VerticalAlign::top;
  float line_spacing = 1;
  // Long lines break at the rectangle's width.
  bool wrap = true;
  std::optional<int> language;

  // The style the text is set in now.
  TextStyle style() const;
  void draw(Renderer& renderer, float alpha) override;

 private:
  std::shared_ptr<Picture> raster_;
  std::string raster_text_;
  TextStyle raster_style_;
  bool raster_valid_ = false;
};

}  // namespace eng
