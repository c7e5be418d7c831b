#pragma once
// What seaweed, rice and bombs share: each is spawned at the origin, told its
// path number (and whether the last thirty seconds have begun) before it
// starts, then falls along its path at an even speed and is removed a second
// after the path ends. A punch takes it out early with Delete.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/path.h"

namespace game {

class FallingItem : public eng::Behaviour {
 public:
  // Seconds over the whole path, without and with "setFast".
  struct FallTimes {
    double normal, fast;
  };

  int falltype = 0;
  eng::Ref<eng::Rigidbody2D> rbody;
  bool FastMode = false;

  // Stops it, takes its trigger away so nothing meets it again, and removes it.
  void Delete();
  double FallTime() const;

 protected:
  FallingItem();

  // Where it appears, then the points it falls through, for its falltype.
  virtual eng::Vec2 StartPoint() const = 0;
  virtual std::vector<eng::Vec2> PathPoints() const = 0;
  virtual eng::PathKind Kind() const { return eng::PathKind::Straight; }
  virtual FallTimes Times() const = 0;

  void start() override;
};

}  // namespace game
