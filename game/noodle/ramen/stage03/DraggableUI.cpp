/*
 * Handles touches on a conveyor item. Beginning to drag a bowl shows the shared copy in its place,
 * on_drag moves that copy with the finger, and on_end_drag hides it; a bomb goes off instead, by
 * drag or by tap. The item's draggable flag guards both ways in, and dragging ties the three drag
 * steps together.
 */
#include "game/noodle/ramen/stage03/DraggableUI.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace game {

std::string DraggableUI::GetTag(int tid) {
  switch (tid) {
    case ExG03_Target::kGohan:
      return "G03_Gohan";
    case ExG03_Target::kRamen:
      return "G03_Ramen";
    case ExG03_Target::kBomb:
      return "G03_Bomb";
    default:
      return "";
  }
}

ExG03_Target* DraggableUI::Item() const {
  return object().get<ExG03_Target>();
}

eng::UiRect* DraggableUI::TargetRect() const {
  if (ExG03_DraggObj* copy = DraggObj.get())
    if (auto* r = copy->object().get<eng::UiRect>()) return r;
  return object().get<eng::UiRect>();
}

void DraggableUI::SetOff(ExG03_Target& bomb) {
  // Cleared first, so a second touch on the same bomb fails the GetDraggable check.
  bomb.SetDraggable(false);
  bomb.Hit();
  if (ExG03_DraggObj* copy = DraggObj.get()) copy->object().set_active(false);
}

void DraggableUI::on_begin_drag(const eng::PointerEvent& e) {
  ExG03_Target* item = Item();
  if (!item || !item->GetDraggable() || dragging) return;
  if (item->GetTid() == ExG03_Target::kBomb) {
    SetOff(*item);
    return;
  }
  ExG03_DraggObj* copy = DraggObj.get();
  if (!MayDrag() || !copy) return;
  // The copy has to be over the item before its anchored position is read below, since the drag
  // adds its steps to that position.
  copy->object().set_position(object().position());
  eng::UiRect* rect = TargetRect();
  // Leaving here changes neither the item nor dragging, so the bowl stays on the line and can be
  // taken later.
  if (!rect || !rect->screen_to_local(e.position)) return;
  copy->object().set_active(true);
  dragging = true;
  anchoredPosition = rect->anchored_position();
  copy->object().set_tag(GetTag(item->GetTid()));
  copy->SetTarget(item->GetTid(), item->GetSprite(), *item);
  item->SetDraggable(false);
}

void DraggableUI::on_drag(const eng::PointerEvent& e) {
  if (!dragging || !MayDrag()) return;
  eng::UiRect* rect = TargetRect();
  if (!rect) return;
  // Both the previous and the current finger position are converted, so the step is measured in
  // the rectangle's own units and not in screen pixels.
  const auto a = rect->screen_to_local(e.position - e.delta);
  const auto b = rect->screen_to_local(e.position);
  if (!a || !b) return;
  anchoredPosition = anchoredPosition + (*b - *a);
  rect->set_anchored_position(anchoredPosition);
}

void DraggableUI::on_end_drag(const eng::PointerEvent&) {
  // A drag that set off a bomb or was refused never set dragging, so its end does nothing.
  if (!dragging) return;
  if (ExG03_DraggObj* copy = DraggObj.get()) copy->object().set_active(false);
  dragging = false;
}

void DraggableUI::on_pointer_click(const eng::PointerEvent&) {
  // Only an item still on the line: the empty place of a bowl already taken,
  // or of a bomb already set off, is no bomb to set off again.
  ExG03_Target* item = Item();
  if (item && item->GetDraggable() && item->GetTid() == ExG03_Target::kBomb) SetOff(*item);
}

void DraggableUI::on_drop(const eng::PointerEvent&) {
  eng::log::debug("DraggableUI: drop");
}

}  // namespace game
