#pragma once
// A control that acts while it is held: one operation when the finger goes
// down on it, another when it comes up (wherever it comes up). The stages'
// move and flap buttons are these.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_event.h"

namespace game {

class HoldButton : public eng::Behaviour,
                   public eng::PointerDownHandler,
                   public eng::PointerUpHandler {
 public:
  void Bind(eng::Behaviour& target, std::string press, std::string release);
  bool held() const { return held_; }

  void on_pointer_down(const eng::PointerEvent& e) override;
  void on_pointer_up(const eng::PointerEvent& e) override;

 protected:
  void on_disable() override;

 private:
  void Show();

  eng::Ref<eng::Behaviour> target_;
  std::string press_, release_;
  bool held_ = false;
};

}  // namespace game
