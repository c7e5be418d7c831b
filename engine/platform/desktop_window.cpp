/*
 * Handles desktop window chores through SDL and the environment: the input method setting, the
 * icon and the fullscreen keys.
 */
#include "engine/platform/desktop_window.h"

#include <SDL_image.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace eng {

void skip_compose_table() {
  setenv("XCOMPOSEFILE", "/dev/null", 0);
}

void set_window_icon(SDL_Window* window, const std::filesystem::path& png) {
  if (!window) return;
  SDL_Surface* icon = IMG_Load(png.c_str());
  if (!icon) {
    log::warning("no window icon (" + png.string() + "): " + IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

bool handle_fullscreen_keys(SDL_Window* window, const SDL_Event& e) {
  // Key repeat is ignored, or holding F11 would flip the window back and forth.
  if (!window || e.type != SDL_KEYDOWN || e.key.repeat) return false;
  const SDL_Keycode key = e.key.keysym.sym;
  const bool alt_enter =
      (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT) != 0;
  if (key != SDLK_F11 && !alt_enter) return false;
  // SDL's desktop fullscreen value includes the SDL_WINDOW_FULLSCREEN bit, so this test sees both
  // kinds.
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  // The desktop's own mode: no mode switch, the picture letterboxed as in a window.
  if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    log::warning(std::string("cannot switch fullscreen: ") + SDL_GetError());
  // True even when the switch failed, since the key was still one of ours.
  return true;
}

}  // namespace eng
