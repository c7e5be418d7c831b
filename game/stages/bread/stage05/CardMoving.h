#pragma once
// One card of bread stage 5. It drifts about the table in short straight
// runs, turns over when tapped (a half turn about its upright axis, the
// picture swapped as it stands edge-on), and once its pair is found it lies
// still, face up, and takes no more taps.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class CardMoving : public eng::Behaviour {
 public:
  static constexpr int kBurnt = 99;
  static constexpr int kPictures = 9;
  // The drift: a new direction every second, one of four diagonals or a rest
  // (two of the six), at this many units a physics step.
  static constexpr double kTurnTime = 1;
  static constexpr int kMoveTypes = 6;
  static constexpr int kFirstMoveTypes = 4;
  static constexpr float kDriftStep = 0.01f;
  // The drift stays inside this box, in world units.
  static constexpr float kMaxX = 1.7f;
  static constexpr float kMaxY = 3;
  // Degrees a second of the turn from -180 to 0: 0.6 s for a turn.
  static constexpr double kTurnSpeed = 300;
  static constexpr double kTurnStart = -180;
  static constexpr double kEdgeOn = -90;
  // The sorting orders: a card face up (or turning, or just paired) above
  // the others in play, so the player sees what came up.
  static constexpr int kOpenOrder = 15;
  static constexpr int kPlayOrder = 10;

  CardMoving();

  Sprite card_ura, card_hazure;
  Sprite card01, card02, card03, card04, card05, card06, card07, card08, card09;
  bool isOpen = false;
  bool isFinish = false;
  bool isLoading = false;  // turning
  int cardtype = 0;
  int movetype = 0;
  float timeleft = 0;
  // The turn about the upright axis, in degrees; 0 lies flat.
  double angle = 0;

  // Turns it over, unless it is found or already turning.
  void Tap();
  bool CanTurn() const { return !isFinish && !isLoading; }
  // Face down and back in play, wherever it has drifted to. A turn under way
  // stops: it would end by calling the card open while it shows its back.
  void Reset();
  // Its pair is found: it stays face up and out of play, over the others
  // until it goes.
  void Finish();

 protected:
  void start() override;
  void fixed_update() override;

 private:
  eng::Routine CardOpen();
  const Sprite& Face() const;
  void Show(const Sprite& picture);
  void ShowAngle();
  void SetInPlay(bool on);
  void SetOrder(int order);

  eng::RoutineId turning_ = 0;
};

}  // namespace game
