#pragma once
// The miso-soup bowl: the two move buttons slide it left and right, a cup of
// tea that reaches it is drunk up, a side dish that reaches it hurts. It
// blinks between two happy faces and pulls a face for a second when hit.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class GameManager_G05;

class MisoshiruManager : public eng::Behaviour, public eng::ContactListener {
 public:
  enum class MOVE_DIR { STOP = 0, LEFT = 1, RIGHT = 2 };

  static constexpr float MOVE_SPEED = 3.0f;
  // The bowl is drawn at half its picture's size; a negative x mirrors it.
  static constexpr float kScale = 0.5f;
  static constexpr double kFaceTime = 0.5;
  static constexpr double kHitFaceTime = 1;

  MisoshiruManager();

  eng::Ref<eng::Rigidbody2D> rbody;
  float moveSpeed = 0;
  eng::Ref<GameManager_G05> gameManager;
  Sprite HitFace, NomalFace01, NomalFace02;
  bool isRun01 = true;
  bool isHitting = false;
  float runFaceTime = 0;
  MOVE_DIR moveDirection = MOVE_DIR::STOP;
  // How far from the middle the bowl may go, so it never leaves the table.
  float edgeX = 0;

  void PushLeftButton() { moveDirection = MOVE_DIR::LEFT; }
  void PushRightButton() { moveDirection = MOVE_DIR::RIGHT; }
  void ReleaseMoveButton() { moveDirection = MOVE_DIR::STOP; }
  void ResetFace();

  void on_trigger_enter(eng::Collider2D& other) override;

 protected:
  void start() override;
  void fixed_update() override;

 private:
  void Move();
  void Blink();
  void ShowFace(const Sprite& face);
};

}  // namespace game
