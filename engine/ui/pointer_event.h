#pragma once
// Pointer events on interface elements. A behaviour takes a kind of event by
// deriving from its handler; an event goes to the handlers on the topmost
// element under the pointer, or on its nearest parent that has one.
//
// A press sends down; a release sends up to the element that took the down,
// then click (if the pointer is still over what it pressed and no drag began),
// then drop to what lies under the pointer (if a drag began), then end drag.
// A drag begins once the pointer has moved kDragThreshold pixels from where
// it was pressed; drag follows every frame the pointer moves.
#include "engine/core/math.h"

namespace eng {

class Object;

struct PointerEvent {
  static constexpr float kDragThreshold = 10;

  Vec2 position;              // screen pixels, y down
  Vec2 delta;                 // since the previous frame
  Vec2 press_position;        // where the pointer went down
  Object* pressed = nullptr;  // what took the press (down, else click)
  Object* dragged = nullptr;  // what takes the drag
  Object* under = nullptr;    // the topmost element under the pointer now
  bool dragging = false;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void on_pointer_down(const PointerEvent& e) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void on_pointer_up(const PointerEvent& e) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void on_pointer_click(const PointerEvent& e) = 0;
};

class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void on_begin_drag(const PointerEvent& e) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void on_drag(const PointerEvent& e) = 0;
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void on_end_drag(const PointerEvent& e) = 0;
};

class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void on_drop(const PointerEvent& e) = 0;
};

}  // namespace eng
