#pragma once
// When a tween runs, on the game clock (world time, so the time scale applies).
#include <algorithm>

namespace eng {

struct Span {
  // The scheduler's timers allow this much slack too: a routine that waits as
  // long as a tween runs must wake in the frame the tween ends, never before it.
  static constexpr double kSlack = 1e-6;

  double start = 0;
  double duration = 0;

  bool over(double now) const { return now + kSlack >= start + duration; }
  // Whether a frame at `now` moves the tween: time has passed since its start
  // (more than frame sums can be off by), or it ends now; so a zero-length
  // tween ends in the frame it was made in.
  bool moves(double now) const { return now - start > kSlack || over(now); }
  float progress(double now) const {
    if (duration <= 0) return 1;
    return static_cast<float>(std::clamp((now - start) / duration, 0.0, 1.0));
  }
};

}  // namespace eng
