#pragma once
// A picture element: its picture in its rectangle, optionally kept to the
// picture's proportions and filled only in part (gauges, timers). Kept
// proportions fit the picture inside the rectangle, placed by the pivot; the
// fill then shows `fill_amount` (0..1) of that from the origin side (0 left or
// bottom, 1 right or top).
#include <memory>

#include "engine/render/picture.h"
#include "engine/ui/graphic.h"

namespace eng {

enum class FillMethod { horizontal, vertical };

class UiImage : public Graphic {
 public:
  // Without a picture the rectangle is filled with the colour (a plain panel).
  std::shared_ptr<Picture> picture;
  bool preserve_aspect = false;
  FillMethod fill_method = FillMethod::horizontal;
  float fill_amount = 1;
  int fill_origin = 0;

  // The rectangle takes the picture's size in pixels.
  void set_native_size();
  void draw(Renderer& renderer, float alpha) override;
};

}  // namespace eng
