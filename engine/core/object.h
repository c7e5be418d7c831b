#pragma once
// An object of a scene: a name, a tag, a place in the hierarchy, a transform
// and the behaviours attached to it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/arg.h"
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {

class World;

class Object {
 public:
  Object(World& world, std::string name, int scene, uint64_t serial);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  World& world() const { return *world_; }
  Lifetime& lifetime() { return lifetime_; }
  uint64_t serial() const { return serial_; }
  // 0 for the persistent root; otherwise the scene that loaded it.
  int scene() const { return scene_; }

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  int layer() const { return layer_; }
  void set_layer(int l) { layer_ = l; }

  // Hierarchy. Children keep their local transform unless asked otherwise.
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  void set_parent(Object* parent, bool keep_world = false);
  Object* child(std::string_view name) const;
  Object* find_descendant(std::string_view name) const;
  int sibling_index() const;
  void set_last_sibling();

  // Active: its own flag, and through all of its parents.
  bool active_self() const { return active_self_; }
  bool active() const;
  void set_active(bool on);

  // Transform: position in world units, rotation in degrees, scale (negative flips).
  Vec2 local_position() const { return local_position_; }
  void set_local_position(Vec2 p) { local_position_ = p; }
  float local_rotation() const { return local_rotation_; }
  void set_local_rotation(float deg) { local_rotation_ = deg; }
  Vec2 local_scale() const { return local_scale_; }
  void set_local_scale(Vec2 s) { local_scale_ = s; }
  Vec2 position() const;
  void set_position(Vec2 p);
  float rotation() const;
  void set_rotation(float deg);
  Vec2 lossy_scale() const;
  Vec2 transform_point(Vec2 local) const;
  Vec2 inverse_transform_point(Vec2 world) const;

  // Behaviours, in the order they were added.
  template <class T, class... A>
  T& add(A&&... a) {
    auto b = std::make_unique<T>(std::forward<A>(a)...);
    T& ref = *b;
    attach(std::move(b));
    return ref;
  }
  template <class T>
  T* get() const {
    for (auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }
  template <class T>
  T* get_in_children(bool include_inactive = false) const {
    if (auto* t = get<T>()) return t;
    for (Object* c : children_)
      if (include_inactive || c->active_self())
        if (auto* t = c->get_in_children<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_all() const {
    std::vector<T*> out;
    for (auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
    return out;
  }
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

  // Calls the named operation on every behaviour that has it; false when none had.
  bool send_message(std::string_view op, const Arg& arg = {});

  // Removal happens at the end of the frame (after delay seconds, if given).
  void destroy(double delay = 0);
  bool destroying() const { return destroying_; }
  // Moves this object (and its children) to the persistent root.
  void dont_destroy_on_load();

 private:
  friend class World;
  void attach(std::unique_ptr<Behaviour> b);
  void set_scene_recursive(int scene);

  World* world_;
  Lifetime lifetime_;
  std::string name_, tag_;
  int layer_ = 0;
  int scene_;
  uint64_t serial_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  bool active_self_ = true;
  bool committed_ = false;  // its behaviours have been woken
  bool destroying_ = false;
  double destroy_at_ = -1;
  Vec2 local_position_;
  float local_rotation_ = 0;
  Vec2 local_scale_{1, 1};
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace eng
