#pragma once
// An item taken from a frame onto the battle layer. A press picks it up again,
// a drag carries it, the release asks the battle whether it landed on the
// character. Frames carry the same handlers for the item they just gave out.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_event.h"

namespace game {

class TransformBattle;

class MovingObject : public eng::Behaviour,
                     public eng::PointerDownHandler,
                     public eng::PointerUpHandler,
                     public eng::DragHandler {
 public:
  static constexpr const char* kTag = "MoveObj";

  int item_id = 0;
  eng::Ref<TransformBattle> manager;
  // -1 on a placed item; 0 to 4 on frames A to E.
  int frame = -1;

  void on_pointer_down(const eng::PointerEvent& e) override;
  void on_drag(const eng::PointerEvent& e) override;
  void on_pointer_up(const eng::PointerEvent& e) override;
};

}  // namespace game
