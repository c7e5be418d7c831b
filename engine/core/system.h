#pragma once
// An engine subsystem with hooks into the frame (physics, tweens, UI, drawing).
// Hooks run in the order the systems were added to the world.
#include <limits>

namespace eng {

class World;

// A game time that never comes: nothing is due until something from outside
// (the player, a call into the game) makes it so.
inline constexpr double kNothingDue = std::numeric_limits<double>::infinity();

class System {
 public:
  virtual ~System() = default;
  // Step 1: input and UI pointer events.
  virtual void begin_frame(World&) {}
  // Step 2, after every FixedUpdate of one fixed step: physics and contacts.
  virtual void fixed_step(World&, double) {}
  // Step 4, before delayed calls and routines: tweens and other timed motion.
  virtual void advance(World&, double) {}
  // Step 5, after LateUpdate.
  virtual void draw(World&) {}
  // Step 6, after removals and any scene change.
  virtual void end_frame(World&) {}

  // The game time of the first frame in which this system may change
  // anything (the world's time or earlier: the very next frame). A window
  // sleeps until the earliest of these; an answer too early costs a wake,
  // one too late shows the change late.
  virtual double next_due(const World&) const { return kNothingDue; }
};

}  // namespace eng
