#pragma once
// The primary pointer — the first finger down, or the left mouse button — in
// logical screen pixels (1080x1920, y down), with its state for this frame.
//
// Whatever the source (window events, the console, a test), pointer changes
// are queued and applied at the start of the next frame, at most one press or
// release per frame: a tap shorter than a frame still shows as a press in one
// frame and a release in the next, so nobody misses either.
#include <SDL_events.h>

#include <cstdint>
#include <deque>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace eng {

class Input : public System {
 public:
  static constexpr int kScreenWidth = 1080;
  static constexpr int kScreenHeight = 1920;

  // Queued changes, in logical pixels.
  void feed_down(Vec2 px);
  void feed_move(Vec2 px);
  void feed_up(Vec2 px);

  // A window event: mouse and touch alike, without the copies SDL makes of
  // one as the other.
  void handle_sdl_event(const SDL_Event& e);
  // The size of the area event coordinates are measured in; the logical
  // screen sits letterboxed in its middle. An SDL renderer with a logical size
  // (as ours has) already reports events in logical pixels, which is what the
  // default of the logical size itself means.
  void set_window_size(int width, int height);
  Vec2 window_to_screen(Vec2 window_px) const;

  // This frame's state.
  Vec2 position() const { return position_; }
  Vec2 delta() const { return position_ - previous_; }
  Vec2 press_position() const { return press_position_; }
  bool pressed_this_frame() const { return pressed_; }
  bool held() const { return held_; }
  bool released_this_frame() const { return released_; }

  // Applies the queue once per frame; later calls in the same frame do nothing,
  // so whoever needs this frame's state first may ask for it.
  void begin_frame(World& world) override;
  // The next frame is due while changes wait, the pointer is held, or this
  // frame's press, release or move is still to be cleared.
  double next_due(const World& world) const override;

 private:
  enum class Kind { Down, Move, Up };
  struct Change {
    Kind kind;
    Vec2 at;
  };

  std::deque<Change> queue_;
  long applied_frame_ = -1;
  Vec2 position_, previous_, press_position_;
  bool pressed_ = false, held_ = false, released_ = false;

  int window_width_ = kScreenWidth, window_height_ = kScreenHeight;
  bool mouse_down_ = false;
  bool finger_down_ = false;
  int64_t finger_ = 0;
};

}  // namespace eng
