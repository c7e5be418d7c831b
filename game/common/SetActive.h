#pragma once
// Showing or hiding what a scene controller holds by reference: an object,
// or the object of a behaviour (an image, a label, a button). An empty
// reference is left alone.
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace game {

template <class T>
void SetActive(const eng::Ref<T>& held, bool on) {
  if (T* t = held.get()) {
    if constexpr (std::is_same_v<T, eng::Object>)
      t->set_active(on);
    else
      t->object().set_active(on);
  }
}

}  // namespace game
