#pragma once
// A corn kernel of bread stage 2. It drifts about the soup on its own, a
// little diagonal step at a time in a direction it picks anew every second
// (or it rests), never leaving the soup, and it knows whether it lies on the
// spoon.
#include "engine/core/behaviour.h"
#include "engine/physics/contact_listener.h"

namespace game {

class Corn : public eng::Behaviour, public eng::ContactListener {
 public:
  static constexpr const char* kTag = "Corn";
  static constexpr const char* kSpoonTag = "Spoon";
  // One drift step, in world units per physics step.
  static constexpr float kDrift = 0.01f;
  static constexpr double kTurnTime = 1;
  // Directions 0 to 3 drift; the other eight rest, so most of the time a
  // kernel stays where the player left it.
  static constexpr int kMoveTypes = 12;
  // The soup: a kernel past an edge is put back a little inside it.
  static constexpr float kTop = 0.69f, kTopBack = 0.65f;
  static constexpr float kBottom = -1.92f, kBottomBack = -1.9f;
  static constexpr float kSide = 2.3f, kSideBack = 2.2f;

  bool isRidding = false;
  bool isGet = false;
  bool isInit = false;
  bool isTouch = false;
  int movetype = 0;
  float timeleft = 0;

  void on_trigger_stay(eng::Collider2D& other) override;
  void on_trigger_exit(eng::Collider2D& other) override;

 protected:
  void fixed_update() override;
};

}  // namespace game
