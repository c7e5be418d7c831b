/*
 * Moves a rectangle by the finger's steps, not to the finger's position. on_begin_drag takes the
 * starting anchored position, on_drag adds each step and clamps the result between the fences, and
 * on_end_drag lets go. Steps count only after an accepted begin.
 */
#include "game/noodle/boss/stage02/DraggableUI_ExB02.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/ui_rect.h"

namespace game {

eng::UiRect* DraggableUI_ExB02::Rect() {
  if (eng::UiRect* t = Target.get()) return t;
  if (!own_) own_ = eng::Ref<eng::UiRect>(object().get<eng::UiRect>());
  return own_.get();
}

std::optional<eng::Vec2> DraggableUI_ExB02::LocalPoint(eng::Vec2 screen) {
  eng::UiRect* r = Rect();
  if (!r) return std::nullopt;
  return r->screen_to_local(screen);
}

bool DraggableUI_ExB02::MayDrag() const {
  return interactable && active_and_enabled();
}

float DraggableUI_ExB02::LowestY() const {
  const eng::UiRect* b = Bottom.get();
  return b ? b->object().local_position().y + b->size().y / 2 : -1e9f;
}

float DraggableUI_ExB02::HighestY() const {
  const eng::UiRect* t = Top.get();
  return t ? t->object().local_position().y - t->size().y / 2 : 1e9f;
}

void DraggableUI_ExB02::on_begin_drag(const eng::PointerEvent& e) {
  if (!MayDrag()) return;
  // A null rectangle fails here too, so Rect() needs no check below.
  if (!LocalPoint(e.position)) return;
  dragging = true;
  anchoredPosition = Rect()->anchored_position();
}

void DraggableUI_ExB02::on_drag(const eng::PointerEvent& e) {
  if (!MayDrag() || !dragging) return;
  // Both ends of the step are converted against the rectangle as it stands now, so its own
  // movement stays out of the difference.
  const auto from = LocalPoint(e.position - e.delta);
  if (!from) return;
  const auto to = LocalPoint(e.position);
  if (!to) return;
  anchoredPosition = anchoredPosition + (*to - *from);
  // Pan stays between the fences however far the finger goes: held at the
  // fence it reached, not sent anywhere else.
  const float y =
      object().local_position().y + (anchoredPosition.y - Rect()->anchored_position().y);
  // Takes off the excess: y 130 under a top limit of 110 lowers anchoredPosition.y by 20. The
  // inner max keeps clamp's bounds in order when the fences leave no room; LowestY then wins.
  anchoredPosition.y += std::clamp(y, LowestY(), std::max(LowestY(), HighestY())) - y;
  Rect()->set_anchored_position(anchoredPosition);
}

void DraggableUI_ExB02::on_end_drag(const eng::PointerEvent&) {
  dragging = false;
}

}  // namespace game
