#pragma once
// A development shortcut straight into any noodle stage.
#include "engine/core/behaviour.h"

namespace game {

class TestManager : public eng::Behaviour {
 public:
  TestManager();
  void SelectGohan(int id);
  void SelectPan(int id);
  void SelectLastBoss(int id);
};

}  // namespace game
