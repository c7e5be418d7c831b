#pragma once
// Everything that slides at the cod roe in rice stage 4: the egg ("B01"), the
// obstacles ("B02" to "B04") and the rice bowls ("G01" to "G03"). Each comes
// in just past the right edge, slides a fixed distance left every physics
// step and goes a second after it has passed the left edge.
#include <array>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody2d.h"

namespace game {

class BillMoving : public eng::Behaviour, public eng::ContactListener {
 public:
  static constexpr const char* kEggTag = "B01";
  static constexpr float kStartX = 3.34f;
  static constexpr float kEndX = -3.34f;
  // Per physics step.
  static constexpr float kStepX = 0.02f;
  // Where everything but the egg stands, in the field's units.
  static constexpr float kGroundY = 1.2f;
  // The egg floats at one of three heights.
  static constexpr std::array<float, 3> kEggY{1.5f, 0.71f, 2.5f};
  static constexpr double kLinger = 1;

  static bool IsEgg(std::string_view tag) { return tag == kEggTag; }
  static bool IsGohan(std::string_view tag) { return tag.size() == 3 && tag[0] == 'G'; }

  BillMoving();

  eng::Ref<eng::Rigidbody2D> rbody;
  // The local x.
  float currentPosition = 0;
  // The cod roe ran into it, passed it and scored, or landed on it.
  bool isHit = false;
  bool isOK = false;
  bool isRide = false;

  // Taken off the field: stopped, its outline gone, so nothing meets it
  // again this step, then the object itself.
  void Delete();

  void on_trigger_enter(eng::Collider2D& other) override;

 protected:
  void start() override;
  void fixed_update() override;

 private:
  bool leaving_ = false;
};

}  // namespace game
