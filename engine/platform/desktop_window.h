#pragma once
// What a desktop player expects of a game window: the game's own icon, and
// F11 or Alt+Enter to switch fullscreen. A phone has neither, so a phone
// build leaves these out.
#include <SDL_events.h>
#include <SDL_video.h>

#include <filesystem>

namespace eng {

// Before the video starts: the game takes no typed text, so X's input method
// is not given the locale's compose table to read. Reading it is most of
// the video's start (about 17 ms of the 28 here), before the first frame.
// A compose file named in XCOMPOSEFILE is still read.
void skip_compose_table();

// A missing or unreadable icon leaves the system's default with a warning.
void set_window_icon(SDL_Window* window, const std::filesystem::path& png);

// Switches between a window and fullscreen on F11 or Alt+Enter; true when
// the event was one of those keys.
bool handle_fullscreen_keys(SDL_Window* window, const SDL_Event& e);

}  // namespace eng
