/*
 * Turns trigger contacts into a target code: enter, stay and exit update touching_, Look derives
 * isOK and target from the whole set, and Fire raises the result to the subscribers of Shot.
 */
#include "game/noodle/pasta/stage02/ExP02_Aim.h"

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"

namespace game {

HandlerList<int> ExP02_Aim::Shot;

ExP02_Aim::ExP02_Aim() {
  expose("Fire", [this] { Fire(); });
}

void ExP02_Aim::on_trigger_enter(eng::Collider2D& other) {
  touching_.Add(other);
  Look();
}

void ExP02_Aim::on_trigger_exit(eng::Collider2D& other) {
  touching_.Remove(other);
  Look();
}

void ExP02_Aim::Look() {
  const std::vector<eng::Collider2D*> live = touching_.Live();
  bool centre = false, edge = false;
  for (const eng::Collider2D* c : live) {
    const std::string& name = c->object().name();
    centre = centre || name == "ok";
    edge = edge || name == "goo";
  }
  isOK = !live.empty();
  target = centre ? kCentre : edge ? kEdge : kOutside;
}

void ExP02_Aim::Fire() {
  // Worked out afresh, so the strike goes by the contacts held now and not by the last trigger
  // event.
  Look();
  Shot.Raise(target);
}

}  // namespace game
