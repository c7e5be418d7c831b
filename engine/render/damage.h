#pragma once
// Where the next frame differs from the one drawn: the few rectangles worth
// drawing again instead of the whole screen, when a small thing moved.
#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/render/draw_call.h"

namespace eng {

// The rectangles of `screen` to draw `after` again in for it to replace
// `before`, pixel for pixel; nothing when the whole screen is to be drawn
// (the background or a clip changed, or most of the screen did).
std::optional<std::vector<SDL_Rect>> damage_between(const std::vector<DrawCall>& before,
                                                    const std::vector<DrawCall>& after,
                                                    const SDL_Rect& screen);

}  // namespace eng
