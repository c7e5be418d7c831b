#pragma once
// Scene names and the builders that fill a fresh scene with its objects.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;
using SceneBuilder = std::function<void(World&)>;

class SceneRegistry {
 public:
  void add(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
  }
  const SceneBuilder* find(std::string_view name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
  }
  bool contains(std::string_view name) const { return find(name) != nullptr; }
  // Every name, in byte order.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& entry : builders_) out.push_back(entry.first);
    return out;
  }
  void remove(std::string_view name) {
    if (auto it = builders_.find(name); it != builders_.end()) builders_.erase(it);
  }

 private:
  std::map<std::string, SceneBuilder, std::less<>> builders_;
};

}  // namespace eng
