#pragma once
// Last-boss stage 4: a column of six stones up to the boss's minion, the
// lower five sliding across. A tap jumps Pan up a level; six good jumps and
// it attacks the minion, +3, and starts again from the floor. A missed jump
// costs a life and also starts it again. Three lives; sixty seconds.
#include <vector>

#include "engine/core/ref.h"
#include "game/noodle/common/ExGameManager.h"
#include "game/noodle/common/HandlerList.h"

namespace game {

class ExGameManager_B04 : public ExGameManager {
 public:
  static constexpr int kJumpSound = 11;
  static constexpr int kAttackSound = 21;
  static constexpr int kMissSound = 31;
  static constexpr int kAttackPoints = 3;
  static constexpr double kAttackDelay = 0.2;
  static constexpr double kAttackTime = 2;

  ExGameManager_B04();

  // Pan, carrying ExB04_Player.
  eng::Ref<eng::Object> Player;
  // Bottom first, each carrying ExB04_Stone.
  std::vector<eng::Ref<eng::Object>> StoneObjs;
  eng::Ref<eng::Object> Teshita, Teshita2;
  eng::Ref<eng::Object> Cover;

  void LoadStone();
  void Hit();
  void Failed();
  void Failed_Sound();
  void Tap_Sound();

 protected:
  void on_enable() override;
  void on_disable() override;
  void StartStage() override;
  void OnBannerDone() override;
  void ResetStage() override;

 private:
  eng::Routine PlayerAtack();
  class ExB04_Player* Figure() const;
  HandlerList<>::Subscription hit_, failed_, failed_sound_, tap_sound_;
};

}  // namespace game
