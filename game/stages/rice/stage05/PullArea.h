#pragma once
// The patch of screen around the waiting vegetable where a finger takes hold
// of it. The vegetable lives among the table's pieces, which touches do not
// reach, so this element hands its drags on to the vegetable.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_event.h"
#include "game/stages/rice/stage05/PullObjectManager.h"

namespace game {

class PullArea : public eng::Behaviour,
                 public eng::BeginDragHandler,
                 public eng::DragHandler,
                 public eng::EndDragHandler {
 public:
  eng::Ref<PullObjectManager> ball;

  void on_begin_drag(const eng::PointerEvent& e) override {
    if (PullObjectManager* b = ball.get()) b->on_begin_drag(e);
  }
  void on_drag(const eng::PointerEvent& e) override {
    if (PullObjectManager* b = ball.get()) b->on_drag(e);
  }
  void on_end_drag(const eng::PointerEvent& e) override {
    if (PullObjectManager* b = ball.get()) b->on_end_drag(e);
  }
};

}  // namespace game
