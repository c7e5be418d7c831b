#pragma once
// What waits under a column of the ladder: the fish (a win) or a bomb.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace eng {
class Object;
}

namespace game {

class Goal_Ex01 : public eng::Behaviour {
 public:
  eng::Ref<eng::Object> Bomb, Fish;
  int current = 0;

  // Any id but 0 is the fish.
  void SetValue(int id);
  bool IsFish() const;
};

}  // namespace game
