/*
 * Keeps the object tree and works out world transforms and activity from it on demand. Only local
 * values are stored, so each world query climbs the parent chain and moving a parent moves its
 * whole subtree without any update. Changes that alter whether an object is active are passed to
 * the world, which also hears of new behaviours and of requests to destroy.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/world.h"

namespace eng {

Object::Object(World& world, std::string name, int scene, uint64_t serial)
    : world_(&world), name_(std::move(name)), scene_(scene), serial_(serial) {}

Object::~Object() = default;

void Object::attach(std::unique_ptr<Behaviour> b) {
  Behaviour& ref = *b;
  // The back pointer is set before the world hears of the behaviour, because object() dereferences
  // it.
  ref.object_ = this;
  behaviours_.push_back(std::move(b));
  world_->attached(*this);
}

void Object::set_parent(Object* parent, bool keep_world) {
  if (parent == parent_) return;
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a loop
  // The world pose and activity are read while the old parent is still linked; afterwards they
  // would come from the new chain. Scale is not carried over, even with keep_world.
  const Vec2 wp = position();
  const float wr = rotation();
  const bool was_active = active();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    if (parent_->scene_ != scene_) set_scene_recursive(parent_->scene_);
  }
  if (keep_world) {
    set_position(wp);
    set_rotation(wr);
  }
  if (was_active != active()) world_->refresh(*this);
}

Object* Object::child(std::string_view name) const {
  for (Object* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

// Searches depth first, so a match below the first child wins over a second child of that name.
Object* Object::find_descendant(std::string_view name) const {
  for (Object* c : children_) {
    if (c->name_ == name) return c;
    if (Object* d = c->find_descendant(name)) return d;
  }
  return nullptr;
}

int Object::sibling_index() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Object::set_last_sibling() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_->children_.push_back(this);
}

bool Object::active() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_self_) return false;
  return true;
}

void Object::set_active(bool on) {
  if (active_self_ == on) return;
  active_self_ = on;
  world_->refresh(*this);
}

Vec2 Object::position() const {
  return parent_ ? parent_->transform_point(local_position_) : local_position_;
}

void Object::set_position(Vec2 p) {
  local_position_ = parent_ ? parent_->inverse_transform_point(p) : p;
}

float Object::rotation() const {
  return parent_ ? parent_->rotation() + local_rotation_ : local_rotation_;
}

void Object::set_rotation(float deg) {
  local_rotation_ = parent_ ? deg - parent_->rotation() : deg;
}

Vec2 Object::lossy_scale() const {
  if (!parent_) return local_scale_;
  const Vec2 ps = parent_->lossy_scale();
  return {ps.x * local_scale_.x, ps.y * local_scale_.y};
}

// Applies scale, then rotation, then position, and hands the result up the chain. With scale 2,
// rotation 90 and position (3, 0), the point (1, 0) becomes (2, 0), (0, 2) and then (3, 2).
Vec2 Object::transform_point(Vec2 local) const {
  const Vec2 scaled{local.x * local_scale_.x, local.y * local_scale_.y};
  const Vec2 p = rotate(scaled, local_rotation_) + local_position_;
  return parent_ ? parent_->transform_point(p) : p;
}

// Undoes the parents first, then this object's steps in reverse order. An axis with zero scale
// cannot be undone and gives 0 instead of a division by zero.
Vec2 Object::inverse_transform_point(Vec2 world) const {
  const Vec2 p = parent_ ? parent_->inverse_transform_point(world) : world;
  const Vec2 r = rotate(p - local_position_, -local_rotation_);
  return {local_scale_.x != 0 ? r.x / local_scale_.x : 0.0f,
          local_scale_.y != 0 ? r.y / local_scale_.y : 0.0f};
}

bool Object::send_message(std::string_view op, const Arg& arg) {
  bool any = false;
  // Index loop: an operation may add behaviours to this object.
  for (size_t i = 0; i < behaviours_.size(); ++i) any |= behaviours_[i]->call(op, arg);
  return any;
}

void Object::destroy(double delay) {
  world_->destroy(*this, delay);
}

// Detached first, since set_parent to null leaves the scene number as it was and the old parent
// stays behind in its scene.
void Object::dont_destroy_on_load() {
  if (parent_) set_parent(nullptr, true);
  set_scene_recursive(0);
}

void Object::set_scene_recursive(int scene) {
  scene_ = scene;
  for (Object* c : children_) c->set_scene_recursive(scene);
}

}  // namespace eng
