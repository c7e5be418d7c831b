#pragma once
// A cup of tea ("Ocha") or a side dish ("Okazu") rising up the table in one
// of five lanes, from just under the bottom of the screen to just over its
// top, where it goes a second later.
#include <array>

#include "engine/core/behaviour.h"
#include "engine/physics/contact_listener.h"

namespace game {

class OkazuMoving : public eng::Behaviour, public eng::ContactListener {
 public:
  static constexpr const char* kOchaTag = "Ocha";
  static constexpr const char* kOkazuTag = "Okazu";
  static constexpr float kStartY = -5.44f;
  static constexpr float kEndY = 5.44f;
  // Per physics step.
  static constexpr float kRise = 0.025f;
  static constexpr double kLeaveDelay = 1;
  static constexpr int kLanes = 5;
  // The tea's outer lanes lie nearer the middle than the side dishes'.
  static constexpr std::array<float, kLanes> kOkazuLaneX{-2.58f, -1.41f, 0, 1.36f, 2.42f};
  static constexpr std::array<float, kLanes> kOchaLaneX{-0.58f, -1.41f, 0, 1.36f, 0.42f};

  OkazuMoving();

  // Kept for whoever sends "setFallType"; every item here rises the same way.
  int falltype = 0;
  // The local y.
  float currentPosition = 0;

  // Takes the item off the table: its trigger first, so it meets nothing
  // more, then the item itself.
  void Delete();

  void on_trigger_enter(eng::Collider2D& other) override;

 protected:
  void start() override;
  void fixed_update() override;

 private:
  bool leaving_ = false;
};

}  // namespace game
