#pragma once
// The bread of bread stage 3: two buttons move it left and right, a third
// holds out its hands to catch. An egg must be caught within the first five
// physics steps it touches the bread, or it breaks on it; an apple just hurts.
// Its face shows each of these for a second.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody2d.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class GameManager_P03;

class PanManager : public eng::Behaviour, public eng::ContactListener {
 public:
  enum class MOVE_DIR { STOP = 0, LEFT = 1, RIGHT = 2 };

  static constexpr float MOVE_SPEED = 3.0f;
  // Drawn at half its picture's size; a negative x mirrors it to face left.
  static constexpr float kScale = 0.5f;
  // Physics steps of touching after which an egg is lost.
  static constexpr int kCatchSteps = 6;
  static constexpr double kFaceTime = 1;

  PanManager();

  eng::Ref<eng::Rigidbody2D> rbody;
  float moveSpeed = 0;
  eng::Ref<GameManager_P03> gameManager;
  bool isCatching = false;
  int CatchLimit = 0;
  bool isSuccess = true;
  MOVE_DIR current_sprite = MOVE_DIR::STOP;
  // MoveLeft is drawn through the mirroring scale too, so it is the same
  // bread as MoveRight: both face the way the bread goes.
  Sprite MoveLeft, MoveRight, CatchFace, CatchFace02, HitFace, FailFace;
  MOVE_DIR moveDirection = MOVE_DIR::STOP;
  // How far from the middle it may go, so it never leaves the screen.
  float edgeX = 0;

  void PushLeftButton();
  void PushRightButton();
  void PushCatchButton();
  // The release of any of the three buttons.
  void ReleaseMoveButton();
  void ResetFace();

  void on_trigger_enter(eng::Collider2D& other) override;
  void on_trigger_stay(eng::Collider2D& other) override;

 protected:
  void fixed_update() override;

 private:
  bool Playing() const;
  void ShowFace(const Sprite& face);
  // The face for a second, then back to the way it moves.
  void FlashFace(const Sprite& face);
};

}  // namespace game
