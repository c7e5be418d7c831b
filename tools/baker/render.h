#pragma once
// Drawing a job: its layers in order, each with its shadow and outline under
// it, at the size the game shows the picture (or scaled, when another picture
// shows this one smaller).
#include <stdexcept>
#include <vector>

#include "fonts.h"
#include "image.h"
#include "job.h"

namespace bake {

// A drawing failure, already carrying the recipe line it belongs to.
struct DrawError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
};

// A layer's drawing and where its top-left corner goes on the picture.
struct Placed {
  Image image;
  int x = 0, y = 0;
};

// Every length of the job is multiplied by `scale`. Throws DrawError.
Image render_picture(const std::vector<Job>& jobs, const Job& job, double scale, Fonts& fonts);

}  // namespace bake
