#pragma once
// Pan in last-boss stage 4. A tap jumps one level straight up: a fifth of a
// second rising a little past the level, a tenth dropping onto it. It lands
// only when, while rising, it touched a stone it was not already standing
// on; otherwise it fails, shrinks away and starts again from the floor. On
// the top stone it attacks the minion.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_listener.h"
#include "game/noodle/common/HandlerList.h"

namespace game {

class ExB04_Player : public eng::Behaviour, public eng::ContactListener {
 public:
  static constexpr int kLevels = 6;
  static constexpr const char* kTopStone = "ST06";
  // Seconds of the rise and of the drop.
  static constexpr float SPEED = 0.2f;
  static constexpr float INTERVAL = 0.1f;
  static constexpr double kTakeOff = 0.1;
  // How far past its level a jump rises.
  static constexpr float kOvershoot = 20;
  static constexpr double kShrinkTime = 1;
  static constexpr double kFailTime = 2;

  static inline HandlerList<> Hit, Failed, Failed_Sound, Tap_Sound;

  ExB04_Player();

  // One marker a level, bottom first: its local y is the level's height.
  std::vector<eng::Ref<eng::Object>> Stones;
  eng::Ref<eng::Object> Default, NG, StartObj;
  eng::Vec2 start;
  int current_position = 0;
  bool isTapOK = false;
  bool isMoving = false;
  bool isJumpOK = false;
  // The stone touched last, and its name; none at the floor.
  eng::Ref<eng::Object> mov;
  std::string current_obj;
  eng::RoutineId ac_jp = 0;

  void Tap();
  void Reset();
  void Reload();
  // Whether a body of this name is a stone's contact.
  static bool isTarget(std::string_view name);

  void on_trigger_enter(eng::Collider2D& other) override;

 protected:
  void awake() override;

 private:
  eng::Routine Jump();
  eng::Routine NGAction();
  void BackToFloor();
  class ExB04_Stone* StoneOf(eng::Object* body) const;
  void CancelTweens();
};

}  // namespace game
