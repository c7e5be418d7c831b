#include "engine/ui/ui_system.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_raycast.h"

namespace eng {
namespace {

template <class Handler>
bool takes(const Object& o) {
  for (const auto& b : o.behaviours())
    if (b->active_and_enabled() && dynamic_cast<Handler*>(b.get())) return true;
  return false;
}

// Events bubble: the hit element, else its nearest parent that takes them.
template <class Handler>
Object* taker(Object* from) {
  for (Object* o = from; o; o = o->parent())
    if (takes<Handler>(*o)) return o;
  return nullptr;
}

Object* drag_taker(Object* from) {
  for (Object* o = from; o; o = o->parent())
    if (takes<BeginDragHandler>(*o) || takes<DragHandler>(*o) || takes<EndDragHandler>(*o))
      return o;
  return nullptr;
}

// Every handler of the kind on the object; one of them may switch off, add or
// destroy another, so each is looked up again before it is called.
template <class Handler, class Call>
void send(Object* o, Call call) {
  if (!o) return;
  std::vector<Ref<Behaviour>> handlers;
  for (const auto& b : o->behaviours())
    if (dynamic_cast<Handler*>(b.get())) handlers.push_back(Ref<Behaviour>(b.get()));
  for (const auto& r : handlers)
    if (Behaviour* b = r.get(); b && b->active_and_enabled()) call(*dynamic_cast<Handler*>(b));
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {
  attach_to_renderer();
}

UiSystem::~UiSystem() {
  // A renderer the world owned may already be gone; only a live one is told.
  if (renderer_ && world_.service<Renderer>() == renderer_) renderer_->remove_layer(layer_);
}

void UiSystem::attach_to_renderer() {
  if (renderer_) return;
  renderer_ = world_.service<Renderer>();
  if (renderer_)
    layer_ = renderer_->add_layer(kLayerOrder, [this](Renderer& r) { draw_ui(world_, r); });
}

void UiSystem::begin_frame(World& world) {
  attach_to_renderer();
  Input* input = world.service<Input>();
  if (!input) return;
  input->begin_frame(world);
  const Vec2 at = input->position(), delta = input->delta();
  if (input->pressed_this_frame()) {
    press(at);
  } else if (down_ && input->held()) {
    move(at, delta);
  } else if (down_ && input->released_this_frame()) {
    // The last stretch before the release still drags, so a dragged element
    // lets go where the finger did.
    move(at, delta);
    release(at, delta);
  }
}

PointerEvent UiSystem::event(Vec2 at, Vec2 delta, Object* under) const {
  PointerEvent e;
  e.position = at;
  e.delta = delta;
  e.press_position = press_at_;
  e.pressed = pressed_.get();
  e.dragged = dragged_.get();
  e.under = under;
  e.dragging = dragging_;
  return e;
}

void UiSystem::press(Vec2 at) {
  Object* hit = raycast_ui(world_, at);
  down_ = true;
  dragging_ = false;
  may_click_ = true;
  press_at_ = at;
  Object* down = taker<PointerDownHandler>(hit);
  click_ = Ref<Object>(taker<PointerClickHandler>(hit));
  pressed_ = Ref<Object>(down ? down : click_.get());
  dragged_ = Ref<Object>(drag_taker(hit));
  const Ref<Object> under(hit);
  send<PointerDownHandler>(
      down, [&](PointerDownHandler& h) { h.on_pointer_down(event(at, {}, under.get())); });
}

void UiSystem::move(Vec2 at, Vec2 delta) {
  if (!dragged_) return;
  const bool moved = delta.x != 0 || delta.y != 0;
  if (!dragging_ && (at - press_at_).length() < PointerEvent::kDragThreshold) return;
  const Ref<Object> under(raycast_ui(world_, at));
  if (!dragging_) {
    dragging_ = true;
    may_click_ = false;
    // Something else took the press (a button inside a dragged list): it is let go.
    if (pressed_.get() != dragged_.get()) {
      send<PointerUpHandler>(pressed_.get(), [&](PointerUpHandler& h) {
        h.on_pointer_up(event(at, delta, under.get()));
      });
      pressed_.reset();
    }
    send<BeginDragHandler>(dragged_.get(), [&](BeginDragHandler& h) {
      h.on_begin_drag(event(at, delta, under.get()));
    });
  }
  if (moved)
    send<DragHandler>(dragged_.get(),
                      [&](DragHandler& h) { h.on_drag(event(at, delta, under.get())); });
}

void UiSystem::release(Vec2 at, Vec2 delta) {
  const Ref<Object> under(raycast_ui(world_, at));
  const auto e = [&] { return event(at, delta, under.get()); };
  send<PointerUpHandler>(pressed_.get(), [&](PointerUpHandler& h) { h.on_pointer_up(e()); });
  if (may_click_ && click_ && taker<PointerClickHandler>(under.get()) == click_.get())
    send<PointerClickHandler>(click_.get(),
                              [&](PointerClickHandler& h) { h.on_pointer_click(e()); });
  if (dragging_) {
    send<DropHandler>(taker<DropHandler>(under.get()), [&](DropHandler& h) { h.on_drop(e()); });
    send<EndDragHandler>(dragged_.get(), [&](EndDragHandler& h) { h.on_end_drag(e()); });
  }
  down_ = dragging_ = may_click_ = false;
  pressed_.reset();
  click_.reset();
  dragged_.reset();
}

}  // namespace eng
