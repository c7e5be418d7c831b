#pragma once
// The player leaving and coming back: a window that loses focus or is
// minimised, or a phone app sent to the background, holds the game still —
// game time stopped, music paused, no frame drawn — until it is back.
#include <SDL_events.h>

namespace eng {

class Audio;
class World;

class Lifecycle {
 public:
  // Both must outlive this.
  Lifecycle(World& world, Audio& audio) : world_(world), audio_(audio) {}

  // Window and application events; everything else is ignored.
  void handle(const SDL_Event& e);
  // Focus as a platform without window events reports it (and the console).
  void set_away(bool away);
  bool away() const { return away_; }

 private:
  World& world_;
  Audio& audio_;
  bool away_ = false;
};

}  // namespace eng
