#pragma once
// A button: a tap on it (press and release over it, no drag) calls what it is
// bound to — usually an operation of the scene's controller, by name. It tints
// its graphic while pressed and while it cannot be used. A button that is not
// interactable, or sits under a panel group that is not, still takes the
// touch (nothing behind it gets it) but does nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event.h"

namespace eng {

class Button : public Behaviour,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
 public:
  bool interactable = true;
  Color normal_color{1, 1, 1, 1};
  Color pressed_color{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
  Color disabled_color{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
  // What it tints; unset, the graphic on its own object.
  Ref<Graphic> target_graphic;

  void on_click_call(Behaviour& target, std::string op);
  void on_click(std::function<void()> fn);
  void remove_all_listeners();

  // Its own switch and those of the panel groups above it.
  bool usable() const;
  bool pressed() const { return pressed_; }
  // What a tap does: the bound calls, in the order bound, if usable.
  void click();

  // Its late update only follows switches turned elsewhere: idle while the
  // tint shown is already the one they call for.
  bool idle() const override;

  void on_pointer_down(const PointerEvent& e) override;
  void on_pointer_up(const PointerEvent& e) override;
  void on_pointer_click(const PointerEvent& e) override;

 protected:
  void on_enable() override;
  void on_disable() override;
  void late_update() override;

 private:
  Graphic* graphic() const;
  Color state_color() const;
  void show_state();

  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false;
};

}  // namespace eng
