#pragma once
// Pan in last-boss stage 2: whatever thrown thing it touches is caught. An
// egg brings the catch face, a chili pepper the hurt face, each for 0.6 s
// after a tenth of a second.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_listener.h"

namespace game {

class ExB02_Player : public eng::Behaviour, public eng::ContactListener {
 public:
  static constexpr double kFaceDelay = 0.1;
  static constexpr double kFaceTime = 0.6;

  eng::Ref<eng::Object> DefaultImg, CatchImg, DamageImg;
  eng::RoutineId ac_ok = 0, ac_ng = 0;

  // Whether a body of this name is something thrown.
  static bool isTarget(std::string_view name);
  void SetPlayer(std::string_view name);

  void on_trigger_enter(eng::Collider2D& other) override;

 private:
  eng::Routine Action(eng::Ref<eng::Object> face);
  void Show(const eng::Ref<eng::Object>& face);
};

}  // namespace game
