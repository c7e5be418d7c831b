#pragma once
// The drag handle on Pan in last-boss stage 2: Pan follows the finger step by
// step, kept between the two fences, Top and Bottom.
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_event.h"

namespace eng {
class UiRect;
}

namespace game {

class DraggableUI_ExB02 : public eng::Behaviour,
                          public eng::BeginDragHandler,
                          public eng::DragHandler,
                          public eng::EndDragHandler {
 public:
  // What moves; unset, the handle's own rectangle.
  eng::Ref<eng::UiRect> Target;
  bool interactable = true;
  bool dragging = false;
  eng::Vec2 anchoredPosition;
  eng::Ref<eng::UiRect> Top, Bottom;

  bool MayDrag() const;
  void on_begin_drag(const eng::PointerEvent& e) override;
  void on_drag(const eng::PointerEvent& e) override;
  void on_end_drag(const eng::PointerEvent& e) override;

  // The lowest and highest local y the handle may take: above Bottom's upper
  // edge, below Top's lower one.
  float LowestY() const;
  float HighestY() const;

 private:
  eng::UiRect* Rect();
  std::optional<eng::Vec2> LocalPoint(eng::Vec2 screen);
  eng::Ref<eng::UiRect> own_;
};

}  // namespace game
