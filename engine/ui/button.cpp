#include "engine/ui/button.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"

namespace eng {

void Button::on_click_call(Behaviour& target, std::string op) {
  listeners_.push_back([this, ref = Ref<Behaviour>(&target), op = std::move(op)] {
    Behaviour* t = ref.get();
    // A button bound to a screen that is gone does nothing.
    if (!t) return;
    if (!t->call(op))
      log::error("button '" + object().name() + "': '" + t->object().name() +
                 "' has no operation '" + op + "'");
  });
}

void Button::on_click(std::function<void()> fn) {
  listeners_.push_back(std::move(fn));
}

void Button::remove_all_listeners() {
  listeners_.clear();
}

bool Button::usable() const {
  return interactable && group_interactable(object());
}

void Button::click() {
  if (!usable()) return;
  // A listener may rebind the button (or load a scene): call a copy.
  const auto listeners = listeners_;
  for (const auto& fn : listeners) fn();
}

void Button::on_pointer_down(const PointerEvent&) {
  pressed_ = true;
  show_state();
}

void Button::on_pointer_up(const PointerEvent&) {
  pressed_ = false;
  show_state();
}

void Button::on_pointer_click(const PointerEvent&) {
  click();
}

void Button::on_enable() {
  show_state();
}

void Button::on_disable() {
  pressed_ = false;
  show_state();
}

void Button::late_update() {
  // Switches and panel groups change without telling the button.
  show_state();
}

bool Button::idle() const {
  const Graphic* g = graphic();
  return !g || g->state_tint == state_color();
}

Graphic* Button::graphic() const {
  return target_graphic ? target_graphic.get() : object().get<Graphic>();
}

Color Button::state_color() const {
  return !usable() ? disabled_color : pressed_ ? pressed_color : normal_color;
}

void Button::show_state() {
  if (Graphic* g = graphic()) g->state_tint = state_color();
}

}  // namespace eng
