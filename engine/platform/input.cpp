/*
 * Turns mouse and touch events into one pointer that changes at most once per frame. Events are
 * converted from window to screen coordinates and queued by the feed functions, which can also be
 * called directly. begin_frame then drains the queue into the position and the held, pressed and
 * released flags, stopping at each press or release. next_due reports whether another frame is
 * needed to work through what is left.
 */
#include "engine/platform/input.h"

#include <SDL_mouse.h>
#include <SDL_touch.h>

#include "engine/core/letterbox.h"
#include "engine/core/world.h"

namespace eng {

void Input::feed_down(Vec2 px) {
  queue_.push_back({Kind::Down, px});
}

void Input::feed_move(Vec2 px) {
  queue_.push_back({Kind::Move, px});
}

void Input::feed_up(Vec2 px) {
  queue_.push_back({Kind::Up, px});
}

void Input::set_window_size(int width, int height) {
  // A size without area is ignored and the last usable one kept for the mapping.
  if (width <= 0 || height <= 0) return;
  window_width_ = width;
  window_height_ = height;
}

Vec2 Input::window_to_screen(Vec2 window_px) const {
  return Letterbox::fit(static_cast<float>(window_width_), static_cast<float>(window_height_),
                        kScreenWidth, kScreenHeight)
      .to_inner(window_px);
}

void Input::handle_sdl_event(const SDL_Event& e) {
  const auto mouse_at = [this](int x, int y) {
    return window_to_screen({static_cast<float>(x), static_cast<float>(y)});
  };
  // SDL gives finger positions as fractions of the window, so 0.5 across a window 1080 wide is
  // 540.
  const auto finger_at = [this](const SDL_TouchFingerEvent& f) {
    return window_to_screen({f.x * window_width_, f.y * window_height_});
  };
  switch (e.type) {
    // A touch screen also reports every touch as a mouse, and the mouse may be
    // reported as a touch: each source is taken only once, from itself.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      // One pointer at a time: a press is dropped while a finger or the button is already down.
      if (finger_down_ || mouse_down_) return;
      mouse_down_ = true;
      feed_down(mouse_at(e.button.x, e.button.y));
      return;
    case SDL_MOUSEMOTION:
      // Moves count without a button held, so the position follows a hovering mouse, but not while
      // a finger leads.
      if (e.motion.which == SDL_TOUCH_MOUSEID || finger_down_) return;
      feed_move(mouse_at(e.motion.x, e.motion.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      if (!mouse_down_) return;
      mouse_down_ = false;
      feed_up(mouse_at(e.button.x, e.button.y));
      return;
    case SDL_FINGERDOWN:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_down_ || mouse_down_) return;
      finger_down_ = true;
      // Remembered so that moves and lifts of other fingers are ignored until this one goes up.
      finger_ = e.tfinger.fingerId;
      feed_down(finger_at(e.tfinger));
      return;
    case SDL_FINGERMOTION:
      if (!finger_down_ || e.tfinger.fingerId != finger_) return;
      feed_move(finger_at(e.tfinger));
      return;
    case SDL_FINGERUP:
      if (!finger_down_ || e.tfinger.fingerId != finger_) return;
      finger_down_ = false;
      feed_up(finger_at(e.tfinger));
      return;
    default:
      return;
  }
}

void Input::begin_frame(World& world) {
  // A second call within the same frame must do nothing, or it would clear this frame's press and
  // take the next change too early.
  if (applied_frame_ == world.frame_count()) return;
  applied_frame_ = world.frame_count();
  pressed_ = released_ = false;
  previous_ = position_;
  // Moves collapse into the latest place, but the loop stops after a press or release so that
  // neither is lost. With Down, Move, Up queued together, the first frame reports the press and
  // the next takes the move and the release.
  while (!queue_.empty()) {
    const Change c = queue_.front();
    queue_.pop_front();
    position_ = c.at;
    // A press while held or a release while up changes nothing but the place.
    if (c.kind == Kind::Down && !held_) {
      held_ = pressed_ = true;
      press_position_ = c.at;
      break;
    }
    if (c.kind == Kind::Up && held_) {
      held_ = false;
      released_ = true;
      break;
    }
  }
}

double Input::next_due(const World& world) const {
  // The flags of a press or release count as well, because one more frame must run to clear them;
  // so does a move, until previous_ catches up with position_.
  const bool stirring = !queue_.empty() || held_ || pressed_ || released_ || position_ != previous_;
  return stirring ? world.time() : kNothingDue;
}

}  // namespace eng
