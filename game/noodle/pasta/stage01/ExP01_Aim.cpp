/*
 * Turns trigger contacts into one aimed base and raises its number to the Shot handlers on Fire.
 * Each contact event updates the touching set, then Look recomputes isOK and target from scratch.
 */
#include "game/noodle/pasta/stage01/ExP01_Aim.h"

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"

namespace game {

HandlerList<int> ExP01_Aim::Shot;

int ExP01_Aim::BaseOf(const std::string& name) {
  static constexpr std::array<const char*, 4> kBases = {"Base01", "Base02", "Base03", "Base04"};
  for (size_t i = 0; i < kBases.size(); ++i)
    if (name == kBases[i]) return static_cast<int>(i);
  return -1;
}

ExP01_Aim::ExP01_Aim() {
  expose("Fire", [this] { Fire(); });
}

void ExP01_Aim::on_trigger_enter(eng::Collider2D& other) {
  touching_.Add(other);
  Look();
}

void ExP01_Aim::on_trigger_stay(eng::Collider2D& other) {
  // Repeated contact also refreshes the choice, since the nearest base changes as the line slides.
  on_trigger_enter(other);
}

void ExP01_Aim::on_trigger_exit(eng::Collider2D& other) {
  touching_.Remove(other);
  Look();
}

void ExP01_Aim::Look() {
  const std::vector<eng::Collider2D*> live = touching_.Live();
  // Any collider counts here, so isOK can be true while target stays -1.
  isOK = !live.empty();
  target = -1;
  const eng::Vec2 centre = object().position();
  float nearest = std::numeric_limits<float>::max();
  for (const eng::Collider2D* c : live) {
    const int base = BaseOf(c->object().name());
    if (base < 0) continue;
    const eng::Vec2 d = c->bounds().center() - centre;
    // Squared distance is enough to compare: offsets of -130 and 140 give 16900 and 19600, so the
    // first base wins.
    const float distance = d.x * d.x + d.y * d.y;
    if (distance < nearest) {
      nearest = distance;
      target = base;
    }
  }
}

void ExP01_Aim::Fire() {
  // Looks again so the shot uses the positions of this moment.
  Look();
  if (isOK) Shot.Raise(target);
}

}  // namespace game
