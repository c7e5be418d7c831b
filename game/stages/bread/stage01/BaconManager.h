#pragma once
// The player of bread stage 1: a strip of bacon under gravity. The up button
// kicks it upwards; what drifts into it is eaten, and its face shows how that
// tasted.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class GameManager_P02;

class BaconManager : public eng::Behaviour, public eng::ContactListener {
 public:
  enum class MOVE_DIR { UP = 0, DOWN = 1 };

  // Above or below this (local y) the bacon has left the screen.
  static constexpr float kOutArea = 5;
  static constexpr double kFaceTime = 1;

  BaconManager();

  eng::Ref<eng::Rigidbody2D> rbody;
  float currentYPos = 0;
  eng::Ref<GameManager_P02> gameManager;
  Sprite EatFace, HitFace, NomalFace;
  float jumpPower = 200;
  MOVE_DIR moveDirection = MOVE_DIR::DOWN;

  // Every kick is the same: the fall is cancelled, then one push up.
  void PushUpButton();
  void ReleaseMoveButton();
  void ResetFace();

 protected:
  void fixed_update() override;
  void on_trigger_enter(eng::Collider2D& other) override;

 private:
  void ShowFace(const Sprite& face);
};

}  // namespace game
