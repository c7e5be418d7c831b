#pragma once
// The interface's part of the frame: at its start, the pointer's state turns
// into pointer events on elements; when the renderer draws, the canvases draw
// as one layer over the world.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/system.h"
#include "engine/render/text_raster.h"
#include "engine/ui/pointer_event.h"

namespace eng {

class Object;
class Renderer;
class World;

class UiSystem : public System {
 public:
  static constexpr int kLayerOrder = 0;

  explicit UiSystem(World& world);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // The CJK face labels use unless they ask for their own (TextLanguage).
  int text_language() const { return text_language_; }
  void set_text_language(int face) { text_language_ = face; }

  void begin_frame(World& world) override;

 private:
  void attach_to_renderer();
  void press(Vec2 at);
  void move(Vec2 at, Vec2 delta);
  void release(Vec2 at, Vec2 delta);
  PointerEvent event(Vec2 at, Vec2 delta, Object* under) const;

  World& world_;
  Renderer* renderer_ = nullptr;
  int layer_ = 0;
  int text_language_ = kTextJapanese;

  // The press under way.
  bool down_ = false;
  bool dragging_ = false;
  bool may_click_ = false;
  Vec2 press_at_;
  Ref<Object> pressed_;  // took the down (or, without one, the click)
  Ref<Object> click_;    // would take the click
  Ref<Object> dragged_;  // takes the drag
};

}  // namespace eng
