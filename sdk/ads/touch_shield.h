#pragma once
// While a full-screen ad is up the game under it must not take touches, just
// as it cannot when a real ad covers the app: an invisible interface element
// over every canvas takes them instead. The ad reads its own close button
// straight from the pointer.
#include "engine/core/ref.h"

namespace eng {
class Object;
class World;
}  // namespace eng

namespace sdk {

class TouchShield {
 public:
  static constexpr const char* kName = "AdTouchShield";

  explicit TouchShield(eng::World& world) : world_(world) {}

  void raise();
  // Gone at the end of the frame.
  void lower();
  bool raised() const;

 private:
  eng::World& world_;
  eng::Ref<eng::Object> shield_;
};

}  // namespace sdk
