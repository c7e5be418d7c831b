#pragma once
// The cod roe of rice stage 4. It keeps its place on the left while the
// pieces slide at it. A finger held down lifts it steadily from the ground
// up to a ceiling; let go, or at the ceiling, it falls. Running into a piece
// hurts; coming down on a rice bowl is a landing; an egg is eaten.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody2d.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class GameManager_G04;

class TaracoManager : public eng::Behaviour, public eng::ContactListener {
 public:
  // Per physics step while rising, up to the ceiling (local y).
  static constexpr float kRise = 0.1f;
  static constexpr float kCeiling = 4.27f;
  // The ground test reaches this far to each side and below the feet.
  static constexpr float kFootWidth = 0.3f;
  static constexpr float kFootDepth = 0.1f;
  // Past this (world x) it has been pushed off the screen.
  static constexpr float kFrameOutX = -3.24f;
  static constexpr double kRunFaceTime = 0.5;
  static constexpr double kHitTime = 1;

  // How far above a piece's own height the roe must be for a landing.
  static float LandingMargin(std::string_view tag);

  TaracoManager();

  eng::Ref<GameManager_G04> gameManager;
  // The layers of what it can stand on.
  uint32_t blockLayer = 0;
  eng::Ref<eng::Rigidbody2D> rbody;
  bool canJump = false;
  bool isLongTapStart = false;
  bool isFrameOut = false;
  bool isRun01 = true;
  bool isHiting = false;
  float runFaceTime = 0;
  Sprite HitFace, JumpFace, RideFace, RunFace01, RunFace02;

  void ResetFace();
  void ResetHit();
  // Whether a hit is being sat out: its outline lets the piece slide through.
  bool InHit() const;

  void on_trigger_enter(eng::Collider2D& other) override;
  void on_trigger_exit(eng::Collider2D& other) override;

 protected:
  void fixed_update() override;

 private:
  bool FingerDown() const;
  void CheckGround();
  void Rise();
  void Run();
  void FreeFall();
  void Hold();
  void SetSolid(bool on);
  void ShowFace(const Sprite& face);
};

}  // namespace game
