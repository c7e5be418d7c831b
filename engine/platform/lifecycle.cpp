/*
 * Folds SDL's application and window events into one away flag, and on each change of it pauses or
 * resumes the world and the audio together.
 */
#include "engine/platform/lifecycle.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

void Lifecycle::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_APP_WILLENTERBACKGROUND:
      set_away(true);
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      set_away(false);
      return;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          set_away(true);
          return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          set_away(false);
          return;
        default:
          return;
      }
    default:
      return;
  }
}

void Lifecycle::set_away(bool away) {
  // One departure can arrive as several events, such as focus lost and then minimised; repeats
  // stop here, so suspend and wake are called in turn, once per change.
  if (away == away_) return;
  away_ = away;
  world_.set_paused(away);
  if (away) {
    audio_.suspend();
  } else {
    audio_.wake();
  }
  log::debug(away ? "paused: the game is not in front" : "resumed");
}

}  // namespace eng
