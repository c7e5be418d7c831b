/*
 * Derives an element's size, local position and screen box from its anchors, pivot and size delta.
 * None of these results is cached: size() and anchor_offset() ask parent_frame(), which asks the
 * parent's size() in turn, so a query climbs until a parent no longer depends on its own. The
 * object's local position is the stored value, so the setters for anchors, pivot and size delta
 * pass through reshape(), which saves anchored positions before the change and writes them back
 * after it.
 */
#include "engine/ui/ui_rect.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace eng {
namespace {

Vec2 mul(Vec2 a, Vec2 b) {
  return {a.x * b.x, a.y * b.y};
}

}  // namespace

Vec2 canvas_to_screen(Vec2 canvas) {
  return {canvas.x, Canvas::size().y - canvas.y};
}

Vec2 screen_to_canvas(Vec2 screen) {
  return {screen.x, Canvas::size().y - screen.y};
}

UiRect::Frame UiRect::parent_frame() const {
  const Object* p = object().parent();
  // A rectangle with no parent is placed against the screen, from its bottom left.
  if (!p) return {Canvas::size(), {0, 0}};
  // Tested before Canvas, so an object that has both counts as a rectangle.
  if (const UiRect* r = p->get<UiRect>()) return {r->size(), r->pivot_};
  if (p->get<Canvas>()) return {Canvas::size(), {0.5f, 0.5f}};
  // Any other parent is a point: its children's anchors all meet there.
  return {{0, 0}, {0, 0}};
}

Vec2 UiRect::anchor_offset() const {
  const Frame f = parent_frame();
  // The pivot picks a point between the anchors. With anchors 0 and 1 and pivot 0.5 it is 0.5; in
  // a parent 200 wide with pivot 0, the offset is 200 * (0.5 - 0) = 100.
  const Vec2 reference = anchor_min_ + mul(anchor_max_ - anchor_min_, pivot_);
  return mul(f.size, reference - f.pivot);
}

Vec2 UiRect::size() const {
  return mul(parent_frame().size, anchor_max_ - anchor_min_) + size_delta_;
}

Vec2 UiRect::anchored_position() const {
  return object().local_position() - anchor_offset();
}

void UiRect::set_anchored_position(Vec2 position) {
  object().set_local_position(position + anchor_offset());
}

void UiRect::keep_children(std::vector<std::pair<UiRect*, Vec2>>& out) const {
  for (Object* c : object().children()) {
    UiRect* r = c->get<UiRect>();
    if (!r) continue;
    out.push_back({r, r->anchored_position()});
    // A stretched child changes size with this one, and so moves its own children.
    if (r->anchor_min_.x != r->anchor_max_.x || r->anchor_min_.y != r->anchor_max_.y)
      r->keep_children(out);
  }
}

template <class Change>
void UiRect::reshape(Change change) {
  std::vector<std::pair<UiRect*, Vec2>> kept;
  keep_children(kept);
  // Must be read before change(): the offset behind it uses the anchors and pivot about to be
  // replaced.
  const Vec2 own = anchored_position();
  change();
  set_anchored_position(own);
  for (auto& [r, anchored] : kept) r->set_anchored_position(anchored);
}

void UiRect::set_anchors(Vec2 min, Vec2 max) {
  reshape([&] {
    anchor_min_ = min;
    anchor_max_ = max;
  });
}

void UiRect::set_pivot(Vec2 pivot) {
  reshape([&] { pivot_ = pivot; });
}

void UiRect::set_size_delta(Vec2 delta) {
  reshape([&] { size_delta_ = delta; });
}

void UiRect::set_size(Vec2 size) {
  // The delta may be negative: stretched over a parent 300 wide, a size of 200 needs -100.
  const Vec2 stretch = mul(parent_frame().size, anchor_max_ - anchor_min_);
  set_size_delta(size - stretch);
}

Rect UiRect::rect() const {
  const Vec2 s = size();
  return {-mul(pivot_, s), mul(Vec2{1, 1} - pivot_, s)};
}

Vec2 UiRect::local_to_screen(Vec2 local) const {
  return canvas_to_screen(object().transform_point(local));
}

std::optional<Vec2> UiRect::screen_to_local(Vec2 screen) const {
  const Vec2 s = object().lossy_scale();
  // A zero scale on either axis has no inverse, so such an element holds no screen point.
  if (s.x == 0 || s.y == 0) return std::nullopt;
  return object().inverse_transform_point(screen_to_canvas(screen));
}

bool UiRect::contains_screen_point(Vec2 screen) const {
  const auto local = screen_to_local(screen);
  return local && rect().contains(*local);
}

Vec2 UiRect::screen_center() const {
  return local_to_screen(rect().center());
}

ScreenBox UiRect::screen_box(const Rect& local) const {
  const Vec2 scale = object().lossy_scale();
  const Vec2 centre = local_to_screen(local.center());
  // The size stays positive; a negative scale shows up only in the flip flags below.
  const Vec2 size = mul(local.size(), {std::fabs(scale.x), std::fabs(scale.y)});
  ScreenBox box;
  box.dst = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  // Counter-clockwise with y up is clockwise on the screen, y down.
  box.angle = -object().rotation();
  box.flip_x = scale.x < 0;
  box.flip_y = scale.y < 0;
  return box;
}

}  // namespace eng
