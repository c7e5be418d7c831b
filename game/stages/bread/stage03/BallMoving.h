#pragma once
// An egg ("Egg") or an apple ("Apple") thrown up from under the counter in
// one of five lanes. A normal throw rises straight past the top of the
// screen; a challenge throw mostly swings along a curve or a zigzag instead.
// Either way it goes a second after it is out of play.
#include <array>

#include "engine/core/behaviour.h"

namespace game {

class BallMoving : public eng::Behaviour {
 public:
  static constexpr const char* kEggTag = "Egg";
  static constexpr const char* kAppleTag = "Apple";
  static constexpr int kNormalThrow = 1;
  static constexpr int kChallengeThrow = 2;
  static constexpr float kStartY = -5.44f;
  static constexpr float kEndY = 5.44f;
  // Per physics step.
  static constexpr float kRise = 0.09f;
  static constexpr int kLanes = 5;
  static constexpr std::array<float, kLanes> kLaneX{-1.58f, -0.8f, 0, 0.8f, 1.58f};
  // Out of a challenge draw of 0 to 4, these and below still rise straight.
  static constexpr int kLastStraightDraw = 1;
  static constexpr double kLinger = 1;

  BallMoving();

  int falltype = kNormalThrow;
  // The local y on a straight rise.
  float currentPosition = 0;
  bool isTween = false;

  // Caught, missed or hit: its trigger goes first, so nothing meets it
  // again this step, then the item.
  void Delete();

 protected:
  void start() override;
  void fixed_update() override;

 private:
  void Leave();
  void SwingAlong(int draw);

  bool leaving_ = false;
};

}  // namespace game
