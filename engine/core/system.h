#pragma once
// An engine subsystem with hooks into the frame (physics, tweens, UI, drawing).
// Hooks run in the order the systems were added to the world.

namespace eng {

class World;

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
};

}  // namespace eng
