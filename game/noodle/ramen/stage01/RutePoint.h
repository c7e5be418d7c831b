#pragma once
// Marks a point of the ladder on the board; the bowl walks to its place.
#include "engine/core/behaviour.h"
#include "game/noodle/ramen/stage01/AmidaCell.h"

namespace game {

class RutePoint : public eng::Behaviour {
 public:
  AmidaCell value;
};

}  // namespace game
