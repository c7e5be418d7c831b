/*
 * Drives pointer input through the interface and records what the handlers receive. A test creates
 * elements on the scene's canvas, attaches probes that point at its journal, then taps or drags.
 * Those calls feed raw input and step the world by a fixed frame length. Each handler adds one
 * "object.event" line, so the test can take the journal and compare the order of events.
 */
#pragma once
// A world with pointer input, the interface and one canvas, driven frame by
// frame, and probes that write the pointer events they get into a journal.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace uitest {

using eng::Object;
using eng::PointerEvent;
using eng::Vec2;

using Journal = std::vector<std::string>;

struct UiScene {
  eng::World world;
  // The references point into `world`, so declaration order matters: the world first, then its
  // services, then the canvas.
  eng::Input& input = world.add_service<eng::Input>();
  eng::UiSystem& ui = world.add_service<eng::UiSystem>(world);
  Object& canvas = eng::make_canvas(world, "Canvas");
  Journal journal;

  // An image element whose rectangle is centred on `centre` (screen pixels, y down).
  Object& element(std::string name, Vec2 centre, Vec2 size, Object* parent = nullptr) {
    Object& o = world.create(std::move(name), parent ? parent : &canvas);
    o.add<eng::UiRect>().set_size(size);
    o.add<eng::UiImage>();
    o.set_position(eng::screen_to_canvas(centre));
    return o;
  }

  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) world.frame(eng::World::kHeadlessFrame);
  }
  void tap(Vec2 at) {
    // Both edges are fed before a frame runs, unlike `drag`, which gives the press a frame of its
    // own.
    input.feed_down(at);
    input.feed_up(at);
    frames(2);
  }
  // Press, `steps` frames of even moves, release.
  void drag(Vec2 from, Vec2 to, int steps) {
    input.feed_down(from);
    frames();
    for (int i = 1; i <= steps; ++i) {
      // From x = 0 to x = 100 in 4 steps the moves land on 25, 50, 75 and 100, so the last one is
      // already at the release point.
      input.feed_move(from + (to - from) * (static_cast<float>(i) / steps));
      frames();
    }
    input.feed_up(to);
    frames();
  }
  Journal take() { return std::exchange(journal, {}); }
};

struct Probe : eng::Behaviour {
  // Not owned; the journal must outlive the probe.
  Journal* journal;
  PointerEvent last;
  explicit Probe(Journal* j) : journal(j) {}
  void note(const char* what, const PointerEvent& e) {
    last = e;
    journal->push_back(object().name() + "." + what);
  }
};

struct Presses : Probe, eng::PointerDownHandler, eng::PointerUpHandler {
  using Probe::Probe;
  void on_pointer_down(const PointerEvent& e) override { note("down", e); }
  void on_pointer_up(const PointerEvent& e) override { note("up", e); }
};

struct Clicks : Probe, eng::PointerClickHandler {
  using Probe::Probe;
  void on_pointer_click(const PointerEvent& e) override { note("click", e); }
};

struct Drags : Probe, eng::BeginDragHandler, eng::DragHandler, eng::EndDragHandler {
  using Probe::Probe;
  void on_begin_drag(const PointerEvent& e) override { note("begin_drag", e); }
  void on_drag(const PointerEvent& e) override { note("drag", e); }
  void on_end_drag(const PointerEvent& e) override { note("end_drag", e); }
};

struct Drops : Probe, eng::DropHandler {
  using Probe::Probe;
  void on_drop(const PointerEvent& e) override { note("drop", e); }
};

}  // namespace uitest
