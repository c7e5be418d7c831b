#pragma once
// What a desktop player expects of a game window: the game's own icon, and
// F11 or Alt+Enter to switch fullscreen. A phone has neither, so a phone
// build leaves these out.
#include <SDL_events.h>
#include <SDL_video.h>

#include <filesystem>

namespace eng {

// A missing or unreadable icon leaves the system's default with a warning.
void set_window_icon(SDL_Window* window, const std::filesystem::path& png);

// Switches between a window and fullscreen on F11 or Alt+Enter; true when
// the event was one of those keys.
bool handle_fullscreen_keys(SDL_Window* window, const SDL_Event& e);

}  // namespace eng
