#pragma once
// The world runs the frame: objects of the loaded scene and of the persistent
// root, their behaviours, the scheduler, the systems and the shared services.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/core/scheduler.h"
#include "engine/core/system.h"

namespace eng {

class World {
 public:
  static constexpr double kFixedStep = 0.02;
  static constexpr double kHeadlessFrame = 1.0 / 60.0;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Objects. A new object wakes (Awake, OnEnable) at the next frame point, or at
  // the end of the scene build or spawn that made it.
  Object& create(std::string name, Object* parent = nullptr);
  Object* spawn(const Prefab& prefab, Vec2 position, float rotation = 0, Object* parent = nullptr);
  void destroy(Object& o, double delay = 0);
  // Removes at once, with OnDisable and OnDestroy; not from inside its own hooks.
  void destroy_now(Object& o);

  // Lookups among live objects (not ones being destroyed); active ones only
  // unless asked. Creation order decides which is first.
  Object* find(std::string_view name, bool include_inactive = false) const;
  Object* find_with_tag(std::string_view tag) const;
  std::vector<Object*> find_all_with_tag(std::string_view tag) const;
  template <class T>
  T* find_of_type(bool include_inactive = false) const {
    for (auto& o : objects_)
      if (!o->destroying_ && (include_inactive || o->active()))
        if (auto* t = o->get<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> find_all_of_type(bool include_inactive = false) const {
    std::vector<T*> out;
    for (auto& o : objects_)
      if (!o->destroying_ && (include_inactive || o->active()))
        for (auto* t : o->get_all<T>()) out.push_back(t);
    return out;
  }
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

  // Scenes. A load takes effect at the end of the frame; the last request wins.
  SceneRegistry& scenes() { return scenes_; }
  void load_scene(std::string_view name);
  // Replaces the scene right now (start-up and tests, never from a behaviour).
  bool load_scene_now(std::string_view name);
  const std::string& scene_name() const { return scene_name_; }
  int scene_id() const { return scene_id_; }
  // The controller of the loaded scene: what the console's `call` talks to.
  Behaviour* controller() const { return controller_.get(); }
  void set_controller(Behaviour& b) { controller_ = Ref<Behaviour>(&b); }

  // Time. Game time only; a frame's dt comes from the caller.
  void frame(double dt);
  // A paused world skips its frames whole: no input, no time, no drawing.
  // The player is away; nothing of the game may happen behind their back.
  void set_paused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }
  double time() const { return time_; }
  double delta_time() const { return in_fixed_ ? kFixedStep : delta_; }
  double fixed_time() const { return fixed_time_; }
  long frame_count() const { return frame_count_; }
  float time_scale() const { return time_scale_; }
  void set_time_scale(float s) { time_scale_ = s; }

  // What a window may sleep through. The game time of the first frame that
  // may change anything: a delayed call or routine falling due, a system at
  // work, a live behaviour with per-frame hooks of its own that is not idle,
  // an object still to wake, start or go, a scene to load; kNothingDue when
  // only the player can change anything.
  double next_due() const;
  // How many frames of `dt` from now up to and including the first one that
  // is due (1: the next one is), at most `most`.
  int frames_until_due(double dt, int most) const;

  Random& random() { return random_; }
  Scheduler& scheduler() { return scheduler_; }

  // Services: one instance per type, owned by the world. Systems among them get
  // the frame hooks, in the order added.
  template <class T, class... A>
  T& add_service(A&&... a) {
    auto p = std::make_unique<T>(std::forward<A>(a)...);
    T& ref = *p;
    if constexpr (std::is_base_of_v<System, T>) systems_.push_back(&ref);
    services_.push_back({std::type_index(typeid(T)), std::shared_ptr<void>(std::move(p))});
    return ref;
  }
  // Registers an object owned elsewhere (it must outlive the world).
  template <class T>
  void provide(T& external) {
    if constexpr (std::is_base_of_v<System, T>) systems_.push_back(&external);
    services_.push_back(
        {std::type_index(typeid(T)), std::shared_ptr<void>(&external, [](void*) {})});
  }
  template <class T>
  T* service() const {
    for (auto& s : services_)
      if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.ptr.get());
    return nullptr;
  }

  // Internal to the engine: lifecycle bookkeeping from Object and Behaviour.
  void refresh(Object& o);
  void behaviour_switched(Behaviour& b);
  void attached(Object& o);

 private:
  struct Service {
    std::type_index type;
    std::shared_ptr<void> ptr;
  };
  void commit_pending();
  void commit(Object& o);
  void run_starts();
  void remove_marked();
  void collect(Object& o, std::vector<Object*>& out);
  void tear_down(std::vector<Object*>& doomed);
  void apply_scene_load();
  void enable(Behaviour& b);
  void disable(Behaviour& b);

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Ref<Object>> pending_;
  std::vector<Ref<Behaviour>> start_queue_;
  std::vector<Ref<Object>> marked_;
  SceneRegistry scenes_;
  std::string scene_name_;
  std::string requested_scene_;
  bool load_requested_ = false;
  int scene_id_ = 0;
  int building_ = 0;
  Ref<Behaviour> controller_;
  uint64_t next_serial_ = 1;

  double time_ = 0, delta_ = 0, fixed_time_ = 0, accumulator_ = 0;
  long frame_count_ = 0;
  bool paused_ = false;
  float time_scale_ = 1;
  bool in_fixed_ = false;

  Random random_;
  Scheduler scheduler_;
  std::vector<Service> services_;
  std::vector<System*> systems_;
};

}  // namespace eng
