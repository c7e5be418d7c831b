#include "game/noodle/pasta/stage02/ExP02_Aim.h"

#include <algorithm>

#include "engine/core/object.h"

namespace game {

HandlerList<int> ExP02_Aim::Shot;

ExP02_Aim::ExP02_Aim() {
  expose("Fire", [this] { Fire(); });
}

void ExP02_Aim::on_trigger_enter(eng::Collider2D& other) {
  const bool known = std::any_of(touching_.begin(), touching_.end(),
                                 [&](const auto& c) { return c.get() == &other; });
  if (!known) touching_.emplace_back(&other);
  Look();
}

void ExP02_Aim::on_trigger_exit(eng::Collider2D& other) {
  std::erase_if(touching_, [&](const auto& c) { return c.get() == &other; });
  Look();
}

void ExP02_Aim::Look() {
  std::erase_if(touching_, [](const auto& c) { return !c; });
  bool centre = false, edge = false;
  for (const auto& c : touching_) {
    const std::string& name = c->object().name();
    centre = centre || name == "ok";
    edge = edge || name == "goo";
  }
  isOK = !touching_.empty();
  target = centre ? kCentre : edge ? kEdge : kOutside;
}

void ExP02_Aim::Fire() {
  Look();
  Shot.Raise(target);
}

}  // namespace game
