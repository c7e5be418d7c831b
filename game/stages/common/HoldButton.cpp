/*
 * Turns a touch into two named calls on a bound target, with held_ pairing each release with an
 * earlier press.
 */
#include "game/stages/common/HoldButton.h"

#include "engine/core/object.h"
#include "engine/ui/graphic.h"

namespace game {
namespace {

constexpr eng::Color kHeldTint{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};

}  // namespace

void HoldButton::Bind(eng::Behaviour& target, std::string press, std::string release) {
  target_ = eng::Ref<eng::Behaviour>(&target);
  press_ = std::move(press);
  release_ = std::move(release);
}

void HoldButton::on_pointer_down(const eng::PointerEvent&) {
  held_ = true;
  Show();
  // held_ is already set here, so a target that reads held() during the call sees the new state.
  if (eng::Behaviour* t = target_.get()) t->call(press_);
}

void HoldButton::on_pointer_up(const eng::PointerEvent&) {
  // After on_disable has released the control, the finger's own later release stops here instead
  // of calling the target twice.
  if (!held_) return;
  held_ = false;
  Show();
  if (eng::Behaviour* t = target_.get()) t->call(release_);
}

void HoldButton::on_disable() {
  // A control hidden under a finger must not keep driving its target.
  if (held_) on_pointer_up({});
}

void HoldButton::Show() {
  if (auto* g = object().get<eng::Graphic>()) g->state_tint = held_ ? kHeldTint : eng::Color{};
}

}  // namespace game
