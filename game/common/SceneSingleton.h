#pragma once
// One shared instance of T, found among the live objects of the loaded scenes
// and the persistent root, and found again once the stored one is gone.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "game/common/GameContext.h"

namespace game {

template <class T>
class SceneSingleton : public eng::Behaviour {
 public:
  static T* Instance() {
    if (T* t = instance_.get()) return t;
    T* found = HasGameWorld() ? GameWorld().find_of_type<T>() : nullptr;
    if (!found) {
      eng::log::debug(std::string(T::kClassName) + " is nothing");
      return nullptr;
    }
    instance_ = eng::Ref<T>(found);
    return found;
  }

 private:
  static inline eng::Ref<T> instance_;
};

}  // namespace game
