#pragma once
// Where an interface element sits: a rectangle placed against its parent's
// rectangle by anchors (0..1 of the parent), a pivot (0..1 of itself), an
// anchored position and a size, in canvas pixels with y up, as layouts are
// written.
//
// The object's local position is the pivot's place relative to the parent's
// pivot, so whatever moves objects (tweens, drags, physics) moves elements
// too, and on a canvas an element's world position is its pivot's screen
// pixel counted from the bottom left. The anchored position is worked out from
// the local position, so both always agree.
#include <SDL_rect.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace eng {

// A rectangle on the screen as the renderer takes it: logical pixels, y down,
// turned clockwise by `angle` degrees about its centre after any flip.
struct ScreenBox {
  SDL_FRect dst;
  float angle = 0;
  bool flip_x = false, flip_y = false;
};

// Screen pixels (y down) and canvas pixels (y up) of the same point.
Vec2 canvas_to_screen(Vec2 canvas);
Vec2 screen_to_canvas(Vec2 screen);

class UiRect : public Behaviour {
 public:
  Vec2 anchor_min() const { return anchor_min_; }
  Vec2 anchor_max() const { return anchor_max_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 size_delta() const { return size_delta_; }
  // The size is the parent's size between the anchors plus the size delta.
  Vec2 size() const;
  Vec2 anchored_position() const;

  // Every change keeps this rectangle's anchored position and its children's,
  // so they stay put against their anchors.
  void set_anchors(Vec2 min, Vec2 max);
  void set_pivot(Vec2 pivot);
  void set_size_delta(Vec2 delta);
  void set_size(Vec2 size);
  void set_anchored_position(Vec2 position);

  // The rectangle in its own space, relative to the pivot.
  Rect rect() const;

  // Screen conversions of points in its own space. A point cannot be taken
  // into a rectangle scaled to nothing.
  Vec2 local_to_screen(Vec2 local) const;
  std::optional<Vec2> screen_to_local(Vec2 screen) const;
  bool contains_screen_point(Vec2 screen) const;
  Vec2 screen_center() const;
  // A part of the rectangle (in its own space) as drawn on the screen.
  ScreenBox screen_box(const Rect& local) const;

 private:
  struct Frame {
    Vec2 size, pivot;
  };
  Frame parent_frame() const;
  Vec2 anchor_offset() const;
  void keep_children(std::vector<std::pair<UiRect*, Vec2>>& out) const;
  template <class Change>
  void reshape(Change change);

  Vec2 anchor_min_{0.5f, 0.5f}, anchor_max_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 size_delta_{100, 100};
};

}  // namespace eng
