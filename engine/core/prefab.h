#pragma once
// A template object: a recipe that fills a fresh root object with behaviours
// and children. Spawning one is how copies of pieces come into a scene.
#include <functional>
#include <string>

namespace eng {

class Object;

struct Prefab {
  std::string name;
  std::function<void(Object&)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace eng
