#pragma once
// The pan's rim. A fruit that drops into it is taken out of the air (its
// place hidden, to grow back later) and its value reported through the
// class-wide GetObj: "apple" +10, "green" +5, "mushi" -5. Anything else
// passes.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/physics/contact_listener.h"
#include "game/noodle/common/HandlerList.h"

namespace game {

class ExP03_Catch : public eng::Behaviour, public eng::ContactListener {
 public:
  static HandlerList<int> GetObj;

  // Whether a body of this name is a fruit the pan takes.
  static bool isTarget(const std::string& name);
  // The value of a fruit of this name, 0 for anything else.
  static int SetTarget(const std::string& name);

  bool isOK = false;
  // The last fruit's value.
  int target = 0;

  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
