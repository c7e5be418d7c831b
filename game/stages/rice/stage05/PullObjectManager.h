#pragma once
// The vegetable in the slingshot. It waits at the bottom of the table; pulled
// back and let go, it flies off the opposite way, faster for a longer pull,
// and slows down as it flies. Landing on the bed is a hit; coming to a stop
// first, or leaving the table, is a miss. A second after a judgement (at once
// after leaving the table) the next vegetable is waiting.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_event.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class GameManager_G03;

class PullObjectManager : public eng::Behaviour,
                          public eng::ContactListener,
                          public eng::BeginDragHandler,
                          public eng::DragHandler,
                          public eng::EndDragHandler {
 public:
  static constexpr const char* kTargetTag = "Obj";
  // Where it waits, in world units.
  static constexpr eng::Vec2 kStart{0, -2.5f};
  // World units a second for every screen pixel of the pull, the other way.
  static constexpr float kLaunch = -0.05f;
  // The flight's braking, every frame.
  static constexpr float kBrake = 0.99f;
  // At this speed or less the throw has stopped short.
  static constexpr float kStopSpeed = 1;
  // Past these the vegetable has left the table.
  static constexpr float kAreaX = 4, kAreaY = 6;
  static constexpr double kJudgeTime = 1;
  static constexpr int kNattouEvery = 5;
  static constexpr int kKinds = 3;

  PullObjectManager();

  eng::Ref<GameManager_G03> gameManager;
  bool isDraging = false;
  // Screen pixels, y up like the table, so a pull down throws up.
  eng::Vec2 startPosition, pullPosition;
  eng::Ref<eng::Camera> mainCamera;
  // Never raised, so the braking always applies.
  int speedKeepCount = 0;
  eng::Ref<eng::Rigidbody2D> rbody;
  bool isMoving = false;
  bool isReady = false;
  bool Check = false;
  bool isSuccess = false;
  Sprite kyuri, nasu, nattou, ninjin;
  eng::Ref<eng::Object> Arrow;
  bool setObj = false;
  bool isNattou = false;
  int NattouCount = 0;

  void setShow(bool show);
  // The next vegetable: natto every fifth throw, else one of the three.
  void setObject();
  void Move(float vx, float vy);
  // The judgement goes to the stage, and the next vegetable waits.
  void SetReady();
  // The angle of p2 - p1 in degrees.
  static float GetAim(eng::Vec2 p1, eng::Vec2 p2);

  void on_begin_drag(const eng::PointerEvent& e) override;
  void on_drag(const eng::PointerEvent& e) override;
  void on_end_drag(const eng::PointerEvent& e) override;
  void on_trigger_enter(eng::Collider2D& other) override;

 protected:
  void start() override;
  void update() override;

 private:
  bool Playing() const;
  void Brake();
  void LeaveArea();
  void SetArrowActive(bool on);
};

}  // namespace game
