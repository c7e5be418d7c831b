#pragma once
// The touch on a conveyor item: a drag takes a copy of a bowl off the line
// and carries it under the finger; starting to drag a bomb, or tapping one,
// sets it off. Only an item still on the line can be taken or tapped, and a
// drag that has begun is never also a tap.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_rect.h"
#include "game/noodle/ramen/stage03/ExG03_DraggObj.h"
#include "game/noodle/ramen/stage03/ExG03_Target.h"

namespace game {

class DraggableUI : public eng::Behaviour,
                    public eng::BeginDragHandler,
                    public eng::DragHandler,
                    public eng::EndDragHandler,
                    public eng::PointerClickHandler,
                    public eng::DropHandler {
 public:
  // The tag of the carried copy, by the kind it shows; empty for any other.
  static std::string GetTag(int tid);

  eng::Ref<ExG03_DraggObj> DraggObj;
  bool interactable = true;
  bool dragging = false;
  eng::Vec2 anchoredPosition;

  bool MayDrag() const { return active_and_enabled() && interactable; }

  void on_begin_drag(const eng::PointerEvent& e) override;
  void on_drag(const eng::PointerEvent& e) override;
  void on_end_drag(const eng::PointerEvent& e) override;
  void on_pointer_click(const eng::PointerEvent& e) override;
  void on_drop(const eng::PointerEvent& e) override;

 private:
  ExG03_Target* Item() const;
  // What moves: the copy's rectangle when it has one, else this one's.
  eng::UiRect* TargetRect() const;
  void SetOff(ExG03_Target& bomb);
};

}  // namespace game
