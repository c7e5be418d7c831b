#include "game/noodle/pasta/stage01/ExP01_Aim.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "engine/core/object.h"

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
  const bool known = std::any_of(touching_.begin(), touching_.end(),
                                 [&](const auto& c) { return c.get() == &other; });
  if (!known) touching_.emplace_back(&other);
  Look();
}

void ExP01_Aim::on_trigger_stay(eng::Collider2D& other) {
  on_trigger_enter(other);
}

void ExP01_Aim::on_trigger_exit(eng::Collider2D& other) {
  std::erase_if(touching_, [&](const auto& c) { return !c || c.get() == &other; });
  Look();
}

void ExP01_Aim::Look() {
  std::erase_if(touching_, [](const auto& c) { return !c; });
  isOK = !touching_.empty();
  target = -1;
  const eng::Vec2 centre = object().position();
  float nearest = std::numeric_limits<float>::max();
  for (const auto& c : touching_) {
    const int base = BaseOf(c->object().name());
    if (base < 0) continue;
    const eng::Vec2 d = c->bounds().center() - centre;
    const float distance = d.x * d.x + d.y * d.y;
    if (distance < nearest) {
      nearest = distance;
      target = base;
    }
  }
}

void ExP01_Aim::Fire() {
  Look();
  if (isOK) Shot.Raise(target);
}

}  // namespace game
